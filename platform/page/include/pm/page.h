#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pm/colour.h"
#include "pm/control.h"
#include "pm/display_list.h"
#include "pm/font.h"

namespace pm {

// Close: the user closed the page's window (no handler: the page unloads).
enum class Event { Load, Unload, Click, Change, GotFocus, LostFocus, KeyPress, Timer, Scroll, Close };

const char* eventName(Event e);

// Key codes as the handlers receive them (the desktop's character codes).
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;

// Marks the handling of one event or user action. A page unloaded or rebuilt
// inside it keeps its old controls readable (retired) until the outermost
// scope ends, so a caller that raised the event may still look at the
// control it held. Page::raise and the user actions open one themselves.
class EventScope {
public:
    EventScope();
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
    // True while an event or user action is being handled.
    static bool active();
};

// Receives every change of a page, so a front end can mirror it.
class PageObserver {
public:
    virtual ~PageObserver() = default;
    virtual void controlChanged(Control&) {}
    virtual void controlsRebuilt(Page&) {}
    virtual void drawingChanged(Page&) {}
    virtual void pageShown(Page&) {}
    virtual void pageHidden(Page&) {}
    virtual void captionChanged(Page&) {}
    virtual void focusChanged(Page&) {}
};

// A window page: named controls built from its design, a persistent drawing
// surface in millimetres, and the handlers of its events.
class Page {
public:
    using Design = std::function<void(Page&)>;
    using Handler = std::function<void(int index)>;
    using KeyHandler = std::function<void(int index, int& key)>;

    explicit Page(std::string name, Design design = {});
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    const std::string& name() const { return name_; }

    // ---- design and lifecycle ----
    void setDesign(Design d) { design_ = std::move(d); }
    // Controls are only added by a design (or by tests building a page).
    Control& add(ControlKind kind, const std::string& name, int index = -1);
    bool loaded() const { return loaded_; }
    // How many times the page has been loaded (each Load builds new controls).
    unsigned loadCount() const { return loadCount_; }
    // Builds the controls from the design and runs Load, once per loading.
    void load();
    // Unload: runs Unload, then forgets controls, drawing, focus and the
    // page's own properties (the design sets them again at the next Load).
    void unload();
    // Back to a page that was never loaded, without running Unload: a
    // reset between tests runs no program code.
    void unloadQuietly();
    // Shows the window (loading it first when needed) and makes it active.
    void show();
    void hide();
    bool visible() const { return visible_; }
    bool maximised() const { return maximised_; }
    void setMaximised(bool m) {
        ensureLoaded();
        maximised_ = m;
    }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);

    // Page size in mm (the window's client area).
    double width() const { return width_; }
    double height() const { return height_; }
    void setSize(double w, double h) {
        ensureLoaded();
        width_ = w;
        height_ = h;
    }

    // ---- controls ----
    // The control, or null when the page lacks it. Loads the page implicitly.
    Control* find(std::string_view name, int index = -1);
    // All controls in the order the design added them.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    std::vector<Control*> array(std::string_view name);  // all indexes of a control array
    bool has(std::string_view name, int index = -1) { return find(name, index) != nullptr; }

    // ---- events ----
    void on(Event e, const std::string& control, Handler h);  // control "" for page events
    void onKey(const std::string& control, KeyHandler h);
    // Forgets every handler (a test fixture wiring its pages anew).
    void clearHandlers() {
        handlers_.clear();
        keyHandlers_.clear();
    }
    // Raises an event on a control (or the page when control is empty).
    void raise(Event e, const std::string& control = {}, int index = -1);
    // Raises KeyPress; returns the key after the handler (0 when it dropped it).
    int raiseKey(const std::string& control, int index, int key);
    bool handles(Event e, const std::string& control) const;

    // ---- focus ----
    Control* focus() const { return focus_; }
    // Moves the focus: LostFocus of the old owner, then GotFocus of the new.
    // A hidden or disabled control, or a kind that cannot hold the focus, is
    // refused (returns false, nothing happens).
    bool setFocus(Control& c);
    static bool canFocus(const Control& c);

    // ---- drawing surface ----
    // Setting a property or drawing loads the page first, as any touch does.
    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour c) {
        ensureLoaded();
        foreColor_ = c;
    }
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour c);
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int w) {
        ensureLoaded();
        drawWidth_ = w < 1 ? 1 : w;
    }
    LineStyle drawStyle() const { return drawStyle_; }
    void setDrawStyle(LineStyle s) {
        ensureLoaded();
        drawStyle_ = s;
    }
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& f) {
        ensureLoaded();
        font_ = f;
    }
    void setFontName(const std::string& n) {
        ensureLoaded();
        font_.name = n;
    }
    void setFontSize(double s) {
        ensureLoaded();
        font_.size = s;
    }
    void setFontBold(bool b) {
        ensureLoaded();
        font_.bold = b;
    }
    void setFontUnderline(bool u) {
        ensureLoaded();
        font_.underline = u;
    }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) {
        ensureLoaded();
        currentX_ = x;
    }
    void setCurrentY(double y) {
        ensureLoaded();
        currentY_ = y;
    }

    // Clears the drawing and resets the print position to (0, 0).
    void cls();
    // A line with the page's width and style, in the given colour; moves the
    // print position to its end.
    void line(double x1, double y1, double x2, double y2, Colour c);
    void box(double x1, double y1, double x2, double y2, Colour c);
    void fillBox(double x1, double y1, double x2, double y2, Colour c);
    void point(double x, double y, Colour c);
    // Circle, or arc from start to end (radians, counter-clockwise).
    void circle(double x, double y, double r, Colour c);
    void arc(double x, double y, double r, Colour c, double start, double end);
    void fillPolygon(const std::vector<Point2>& pts, Colour c);
    void fillSector(double x, double y, double r, Colour c, double start, double end);
    // Prints a text at the print position in the page font and fore colour;
    // with newline the position moves to the next line at x 0, else to the
    // end of the text.
    void print(const std::string& text, bool newline = true);
    // Moves the print position to character column col (1-based) of the page font.
    void tab(int col);
    double textWidth(std::string_view text) const;
    double textHeight() const;
    const std::vector<Primitive>& displayList() const { return drawing_; }

    // ---- observers ----
    void addObserver(PageObserver* o);
    void removeObserver(PageObserver* o);
    void notifyControl(Control& c);

private:
    friend class Control;
    bool building() const { return building_; }
    void addPrimitive(Primitive p);
    void buildFromDesign();
    // Takes the controls off the page; they are freed at once when no event
    // is being handled, else when the outermost one returns.
    void retireControls();
    void releaseRetired() { retired_.clear(); }
    friend class EventScope;
    void ensureLoaded();
    std::string key(Event e, const std::string& control) const;

    std::string name_;
    Design design_;
    bool loaded_ = false, building_ = false, visible_ = false, maximised_ = false;
    unsigned loadCount_ = 0;
    std::string caption_;
    static constexpr double kDesignWidth = 290, kDesignHeight = 190;
    double width_ = kDesignWidth, height_ = kDesignHeight;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Control>> retired_;
    std::map<std::string, Handler> handlers_;
    std::map<std::string, KeyHandler> keyHandlers_;
    Control* focus_ = nullptr;
    Colour foreColor_ = kWindowText, backColor_ = kWindowBackground;
    int drawWidth_ = 1;
    LineStyle drawStyle_ = LineStyle::Solid;
    FontSpec font_;
    double currentX_ = 0, currentY_ = 0;
    std::vector<Primitive> drawing_;
    std::vector<PageObserver*> observers_;
};

// The pages of the running program, and the active one. The list holds the
// pages in the order the program first loaded them (the main window first),
// then those never loaded in creation order: the page list of a dump and the
// order timers are tried in do not depend on the order static pages of
// several sources are constructed in.
class Pages {
public:
    static void add(Page* p);
    static void remove(Page* p);
    static const std::vector<Page*>& all();
    static Page* find(std::string_view name);
    static Page* active();
    static void setActive(Page* p);
    // Every page unloaded quietly and none active (state resets).
    static void unloadAll();
    // Counts every change a user could see on any page (controls, drawing,
    // captions, focus, pages loaded, shown or hidden): equal counts before
    // and after a handler mean it changed nothing on screen.
    static unsigned long long changes();
};

}  // namespace pm
