/*
 * Holds the state of one control and passes its changes to its page. A setter stores the value
 * first, then calls changed() for the observers and, where the kind calls for it, raiseOwn() for
 * the handlers, so both find the new state. Neither call gets past a retired control. The
 * containing frame is kept as a name and index and looked up on the page at each use; visibility
 * and page position come from walking outward through those frames.
 */
#include "pm/control.h"

#include <algorithm>

#include "pm/page.h"
#include "pm/text_metrics.h"

namespace pm {

const char* kindName(ControlKind k) {
    switch (k) {
        case ControlKind::TextBox: return "TextBox";
        case ControlKind::Label: return "Label";
        case ControlKind::CommandButton: return "CommandButton";
        case ControlKind::OptionButton: return "OptionButton";
        case ControlKind::CheckBox: return "CheckBox";
        case ControlKind::Frame: return "Frame";
        case ControlKind::Line: return "Line";
        case ControlKind::VScrollBar: return "VScrollBar";
        case ControlKind::Timer: return "Timer";
        case ControlKind::Menu: return "Menu";
    }
    return "?";
}

Control::Control(Page& page, ControlKind kind, std::string name, int index)
    : page_(&page), kind_(kind), name_(std::move(name)), index_(index) {
    switch (kind) {
        case ControlKind::TextBox: backColor_ = kWhite; break;
        case ControlKind::CommandButton:
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
        case ControlKind::Frame: backColor_ = kButtonFace; break;
        // A timer starts disabled, so the first setEnabled(true) is a real change and counts as a
        // start.
        case ControlKind::Timer: enabled_ = false; break;
        default: break;
    }
}

std::string Control::id() const { return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"; }

void Control::changed() {
    if (!retired_) page_->notifyControl(*this);
}

// A retired control's events would run the handlers of the page it left.
void Control::raiseOwn(Event e) {
    if (!retired_) page_->raise(e, name_, index_);
}

void Control::setText(const std::string& t) {
    // This also ends recursion: a Change handler that writes the same text back returns here
    // instead of raising Change again.
    if (t == text_) return;
    text_ = t;
    changed();
    if (kind_ == ControlKind::TextBox || kind_ == ControlKind::Label) raiseOwn(Event::Change);
}

double Control::width() const {
    // Measured from the current text and font size at each call, so no setter has to resize the
    // label; width_ stays stored and applies again once auto-size is off.
    if (autoSize_ && kind_ == ControlKind::Label) return measureBlock(text_, font_.size).width;
    return width_;
}

double Control::height() const {
    if (autoSize_ && kind_ == ControlKind::Label) return measureBlock(text_, font_.size).height;
    return height_;
}

void Control::setLeft(double v) {
    if (v == left_) return;
    left_ = v;
    changed();
}
void Control::setTop(double v) {
    if (v == top_) return;
    top_ = v;
    changed();
}
void Control::setWidth(double v) {
    if (v == width_) return;
    width_ = std::max(0.0, v);
    changed();
}
void Control::setHeight(double v) {
    if (v == height_) return;
    height_ = std::max(0.0, v);
    changed();
}
void Control::move(double l, double t) {
    left_ = l;
    top_ = t;
    changed();
}
void Control::move(double l, double t, double w, double h) {
    left_ = l;
    top_ = t;
    width_ = std::max(0.0, w);
    height_ = std::max(0.0, h);
    changed();
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed();
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    // Enabling a timer that already runs returned above, so it does not restart the count.
    if (v && kind_ == ControlKind::Timer) ++timerStarts_;
    changed();
}

const Control* Control::containerControl() const {
    // A retired control must not search by name: after a rebuild the page may hold a new frame of
    // the same name.
    if (container_.empty() || retired_) return nullptr;
    for (const auto& c : page_->controls())
        if (c.get() != this && c->name() == container_ && c->index() == containerIndex_) return c.get();
    return nullptr;
}

namespace {
// Frames nested deeper than this (or holding each other, a design fault)
// count as sitting on the page.
constexpr int kMaxNesting = 16;
}  // namespace

bool Control::shown() const {
    if (retired_) return false;
    int depth = 0;
    for (const Control* c = this; c; c = c->containerControl()) {
        if (!c->visible_) return false;
        // The control and up to 16 frames are tested; then the walk stops and the control counts
        // as shown, so frames that hold each other cannot loop forever.
        if (++depth > kMaxNesting) break;
    }
    return true;
}

double Control::originX() const {
    double x = 0;
    int depth = 0;
    // Each frame's left is measured from its own frame, so they add up: a frame at 10 inside a
    // frame at 50 gives its children an origin of 60.
    for (const Control* f = containerControl(); f && depth < kMaxNesting; f = f->containerControl(), ++depth)
        x += f->left_;
    return x;
}

double Control::originY() const {
    double y = 0;
    int depth = 0;
    for (const Control* f = containerControl(); f && depth < kMaxNesting; f = f->containerControl(), ++depth)
        y += f->top_;
    return y;
}

void Control::setForeColor(Colour c) {
    if (c == foreColor_) return;
    foreColor_ = c;
    changed();
}
void Control::setBackColor(Colour c) {
    if (c == backColor_) return;
    backColor_ = c;
    changed();
}
void Control::setTransparent(bool v) {
    transparent_ = v;
    changed();
}
void Control::setBorderless(bool v) {
    borderless_ = v;
    changed();
}

void Control::setFont(const FontSpec& f) {
    font_ = f;
    changed();
}
void Control::setFontSize(double s) {
    font_.size = s;
    changed();
}
void Control::setFontBold(bool b) {
    font_.bold = b;
    changed();
}
void Control::setFontUnderline(bool u) {
    font_.underline = u;
    changed();
}
void Control::setFontName(const std::string& n) {
    font_.name = n;
    changed();
}

void Control::setAutoSize(bool v) {
    autoSize_ = v;
    changed();
}

void Control::setAlign(TextAlign a) {
    if (a == align_) return;
    align_ = a;
    changed();
}

void Control::clampValue() {
    // No clamping while the page is being built, since a design may set value and limits in any
    // order: a value of 40000 set before a maximum of 50000 would be cut to the default 32767.
    if (kind_ != ControlKind::VScrollBar || page_->building()) return;
    // The limits may be reversed: min 100 and max 0 allow 0 to 100.
    int lo = std::min(min_, max_), hi = std::max(min_, max_);
    value_ = std::clamp(value_, lo, hi);
}

void Control::setValue(int v) {
    if (retired_) return;  // its option group is on the page it left
    switch (kind_) {
        case ControlKind::OptionButton: {
            v = v ? 1 : 0;
            if (v == value_) return;
            if (v) {
                // One option set per container: the others of its group go out.
                for (const auto& c : page_->controls()) {
                    // The group is the options with the same container name and index. They are
                    // cleared before this one is set, so an observer called in between does not
                    // see both set, and they raise no Click.
                    if (c.get() != this && c->kind_ == ControlKind::OptionButton && c->container_ == container_ &&
                        c->containerIndex_ == containerIndex_ && c->value_) {
                        c->value_ = 0;
                        c->changed();
                    }
                }
            }
            value_ = v;
            changed();
            // Raised only after the loop over the page's controls has ended, because a handler may
            // rebuild the page and change that list.
            if (v) raiseOwn(Event::Click);
            return;
        }
        case ControlKind::CheckBox:
            v = std::clamp(v, 0, 2);
            if (v == value_) return;
            value_ = v;
            changed();
            raiseOwn(Event::Click);
            return;
        case ControlKind::VScrollBar: {
            int old = value_;
            value_ = v;
            clampValue();
            // Compared after clamping: at a maximum of 100, a bar standing at 100 and sent to 120
            // stays put and raises nothing.
            if (value_ == old) return;
            changed();
            raiseOwn(Event::Change);
            return;
        }
        default:
            if (v == value_) return;
            value_ = v;
            changed();
    }
}

void Control::setMin(int v) {
    if (v == min_) return;
    min_ = v;
    // A new limit can push the value along: with value 5 and max 100, setMin(10) moves it to 10
    // and raises Change. Observers are told even when the value stays, as the range itself
    // changed.
    int old = value_;
    clampValue();
    changed();
    if (old != value_) raiseOwn(Event::Change);
}

void Control::setMax(int v) {
    if (v == max_) return;
    max_ = v;
    int old = value_;
    clampValue();
    changed();
    if (old != value_) raiseOwn(Event::Change);
}

void Control::setLine(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    changed();
}

void Control::setBorderColor(Colour c) {
    borderColor_ = c;
    changed();
}

void Control::setBorderWidth(int w) {
    borderWidth_ = std::max(1, w);
    changed();
}

void Control::setInterval(int ms) {
    ms = std::max(0, ms);
    if (ms == interval_) return;
    interval_ = ms;
    // Counts as a restart even while the timer is disabled; writing the same interval again does
    // not.
    ++timerStarts_;
    changed();
}

void Control::setSmallChange(int v) {
    v = std::max(1, v);
    // Tested after raising the step to at least 1, so writing 0 over a step of 1 changes nothing.
    if (v == smallChange_) return;
    smallChange_ = v;
    changed();
}

void Control::setLargeChange(int v) {
    v = std::max(1, v);
    if (v == largeChange_) return;
    largeChange_ = v;
    changed();
}

void Control::setContainer(const std::string& frameName, int frameIndex) {
    // Only the name and index are stored, so the frame may be added later. Left and top are not
    // converted: the control shifts on the page with its new origin.
    container_ = frameName;
    containerIndex_ = frameIndex;
    changed();
}

void Control::setChecked(bool c) {
    checked_ = c;
    changed();
}

}  // namespace pm
