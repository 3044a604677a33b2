#pragma once
#include <string>

#include "pm/colour.h"
#include "pm/font.h"

namespace pm {

class Page;
enum class Event;

// Where the text of a text box or label stands across its width.
enum class TextAlign { Left, Right, Center };

// The closed set of control kinds a page can hold.
enum class ControlKind { TextBox, Label, CommandButton, OptionButton, CheckBox, Frame, Line, VScrollBar, Timer, Menu };

const char* kindName(ControlKind k);

// A named control of a page. Arrays share a name and differ by index (gaps
// allowed); a single control has index -1. Writing a property raises, inside
// the write and only when the value changes, the event a user's change would.
class Control {
public:
    Control(Page& page, ControlKind kind, std::string name, int index);

    Page& page() const { return *page_; }
    // A control whose page was unloaded or rebuilt while an event was being
    // handled: it stays readable until the outermost event returns, but it
    // is no longer on the page (never shown, takes no changes, raises nothing).
    bool retired() const { return retired_; }
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    std::string id() const;  // "txtInp(3)" or "cmdCalc"

    // Caption of labels, buttons, frames and menu entries; text of text boxes.
    const std::string& text() const { return text_; }
    void setText(const std::string& t);  // text box and label: raises Change

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const;  // auto-size labels report their measured width
    double height() const;
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, double top);
    void move(double left, double top, double width, double height);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    // Visible on screen: itself and every containing frame visible.
    bool shown() const;

    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour c);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour c);
    bool transparent() const { return transparent_; }  // label back style
    void setTransparent(bool v);
    bool borderless() const { return borderless_; }
    void setBorderless(bool v);

    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& f);
    void setFontSize(double s);
    void setFontBold(bool b);
    void setFontUnderline(bool u);
    void setFontName(const std::string& n);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);

    TextAlign align() const { return align_; }
    void setAlign(TextAlign a);

    // Option button and check box: 0 unset, 1 set. Scroll bar: its value.
    int value() const { return value_; }
    void setValue(
        int v);  // option: set -> clears its group, raises Click; check: raises Click; scroll: clamps, raises Change
    int min() const { return min_; }
    int max() const { return max_; }
    void setMin(int v);
    void setMax(int v);
    int smallChange() const { return smallChange_; }
    int largeChange() const { return largeChange_; }
    // Steps of at least 1 (the bar always moves toward the arrow pressed).
    void setSmallChange(int v);
    void setLargeChange(int v);

    // Line shapes: end points in page mm, border colour and width.
    double x1() const { return x1_; }
    double y1() const { return y1_; }
    double x2() const { return x2_; }
    double y2() const { return y2_; }
    void setLine(double x1, double y1, double x2, double y2);
    Colour borderColor() const { return borderColor_; }
    void setBorderColor(Colour c);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);

    // Timers: interval in ms; enabled() is the timer's Enabled.
    int interval() const { return interval_; }
    void setInterval(int ms);
    // Counts the timer's restarts: enabling it or changing its interval
    // starts its count anew.
    unsigned timerStarts() const { return timerStarts_; }
    // The timer declares that its ticks only bring the pages to one state
    // (they hide the guide's hints): once a tick changed nothing, the next
    // ones have nothing to do until a page changes, and a run without a
    // screen may skip them. Off (the default), every tick is delivered, as a
    // handler with its own count or deadline needs.
    bool idleTicksSkippable() const { return idleTicksSkippable_; }
    void setIdleTicksSkippable(bool v) { idleTicksSkippable_ = v; }

    // The frame holding this control ("" when on the page itself); frames
    // group their option buttons, and hide and move their children with
    // themselves: left and top of a child are measured from its frame.
    const std::string& container() const { return container_; }
    int containerIndex() const { return containerIndex_; }
    void setContainer(const std::string& frameName, int frameIndex = -1);
    // The containing frame, or null.
    const Control* containerControl() const;
    // Place on the page of the control's own origin (its container's top
    // left, (0, 0) on the page itself), and of the control.
    double originX() const;
    double originY() const;
    double pageLeft() const { return originX() + left_; }
    double pageTop() const { return originY() + top_; }

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int t) { tabIndex_ = t; }

    // Menu entries: checked mark.
    bool checked() const { return checked_; }
    void setChecked(bool c);

private:
    friend class Page;
    void changed();
    void clampValue();
    void raiseOwn(Event e);

    Page* page_;
    ControlKind kind_;
    std::string name_;
    int index_;
    std::string text_;
    double left_ = 0, top_ = 0, width_ = 20, height_ = 5;
    bool visible_ = true, enabled_ = true;
    Colour foreColor_ = kWindowText;
    Colour backColor_ = kWindowBackground;
    bool transparent_ = false, borderless_ = false;
    FontSpec font_;
    bool autoSize_ = false;
    TextAlign align_ = TextAlign::Left;
    int value_ = 0, min_ = 0, max_ = 32767, smallChange_ = 1, largeChange_ = 1;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Colour borderColor_ = kBlack;
    int borderWidth_ = 1;
    int interval_ = 0;
    unsigned timerStarts_ = 0;
    bool idleTicksSkippable_ = false;
    std::string container_;
    int containerIndex_ = -1;
    int tabIndex_ = 0;
    bool checked_ = false;
    bool retired_ = false;
};

}  // namespace pm
