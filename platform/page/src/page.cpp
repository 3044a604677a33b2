/*
 * Holds a page's controls, focus, handlers and drawing, together with the program-wide list of
 * pages. Pages load on demand: lookups and drawing calls go through ensureLoaded(), which builds
 * the controls from the design and then raises Load. Changes first raise a shared counter and then
 * tell the observers. Handlers run inside an EventScope, and controls dropped meanwhile stay alive
 * until the outermost scope ends, so code further up the call chain can still read them. Unloading
 * resets the page's state but keeps its handlers and observers for the next load.
 */
#include "pm/page.h"

#include <algorithm>
#include <cmath>

#include "pm/event_ended.h"
#include "pm/key_filter.h"
#include "pm/text_metrics.h"
#include "resets/registry.h"

namespace pm {

const char* eventName(Event e) {
    switch (e) {
        case Event::Load: return "Load";
        case Event::Unload: return "Unload";
        case Event::Click: return "Click";
        case Event::Change: return "Change";
        case Event::GotFocus: return "GotFocus";
        case Event::LostFocus: return "LostFocus";
        case Event::KeyPress: return "KeyPress";
        case Event::Timer: return "Timer";
        case Event::Scroll: return "Scroll";
        case Event::Close: return "Close";
    }
    return "?";
}

namespace {
// Number of EventScopes now alive, over all pages. It is a plain int, so events must stay on one
// thread.
int eventDepth = 0;
// Raised before the observers are called, so an observer that reads it sees the new count.
unsigned long long g_changes = 0;
// Keeps the program's page list in the order of first loads (below).
void followLoadedPages(Page* p);
}  // namespace

unsigned long long Pages::changes() { return g_changes; }

EventScope::EventScope() { ++eventDepth; }

// Only the outermost scope releases. When a click handler sets off a nested event, the depth goes
// 2, 1, 0 and the release comes at 0. It covers all pages, since a handler may have unloaded a
// page other than its own.
EventScope::~EventScope() {
    if (--eventDepth > 0) return;
    for (Page* p : Pages::all()) p->releaseRetired();
}

bool EventScope::active() { return eventDepth > 0; }

// Focus is cleared first because it points at one of the controls being dropped. The retired mark
// lets a caller that still holds a control notice that it has left its page. During an event the
// owning pointers move to retired_, which leaves the controls at their addresses; otherwise
// clear() destroys them at once.
void Page::retireControls() {
    focus_ = nullptr;
    for (auto& c : controls_) c->retired_ = true;
    if (EventScope::active())
        for (auto& c : controls_) retired_.push_back(std::move(c));
    controls_.clear();
}

Page::Page(std::string name, Design design) : name_(std::move(name)), design_(std::move(design)) { Pages::add(this); }

Page::~Page() { Pages::remove(this); }

// A control is identified by name and index together. Adding an existing pair returns the control
// already there and ignores the kind passed in. Each control has its own allocation, so references
// stay valid while the vector grows.
Control& Page::add(ControlKind kind, const std::string& name, int index) {
    for (auto& c : controls_)
        if (c->name() == name && c->index() == index) return *c;
    controls_.push_back(std::make_unique<Control>(*this, kind, name, index));
    return *controls_.back();
}

// Also drops whatever controls are left from before. While building_ is set, raise() and
// raiseKey() return early. Observers are told last, when the controls are complete and their
// values clamped.
void Page::buildFromDesign() {
    retireControls();
    // Design-time properties raise no events; scroll values are clamped
    // once the whole design stands.
    building_ = true;
    if (design_) design_(*this);
    building_ = false;
    for (auto& c : controls_) c->clampValue();
    ++g_changes;
    for (auto* o : observers_) o->controlsRebuilt(*this);
}

void Page::ensureLoaded() {
    if (!loaded_) load();
}

void Page::load() {
    if (loaded_) return;
    // Set before the design and the Load handler run: both may call methods that use
    // ensureLoaded(), which would otherwise start the load again.
    loaded_ = true;
    // loadCount_ survives an unload, so only the first load ever moves the page in the list.
    if (++loadCount_ == 1) followLoadedPages(this);
    buildFromDesign();
    raise(Event::Load);
}

void Page::unload() {
    if (!loaded_) return;
    // Raised while the controls still exist, so the handler can read them. If the handler unloads
    // the page itself, unloadQuietly() finds loaded_ false and does nothing more.
    raise(Event::Unload);
    unloadQuietly();
}

// Raises no Unload event. All state is reset before the first observer runs, and loaded_ is false
// by then, so an observer that calls find() here would load the page anew.
void Page::unloadQuietly() {
    if (!loaded_) return;
    loaded_ = false;
    // Kept because visible_ is cleared before the observers run; pageHidden goes out only for a
    // page that was showing.
    bool wasVisible = visible_;
    visible_ = false;
    retireControls();
    drawing_.clear();
    caption_.clear();
    currentX_ = currentY_ = 0;
    font_ = FontSpec{};
    foreColor_ = kWindowText;
    backColor_ = kWindowBackground;
    drawWidth_ = 1;
    drawStyle_ = LineStyle::Solid;
    width_ = kDesignWidth;
    height_ = kDesignHeight;
    maximised_ = false;
    ++g_changes;
    for (auto* o : observers_) o->controlsRebuilt(*this);
    ++g_changes;
    for (auto* o : observers_) o->drawingChanged(*this);
    if (wasVisible)
        for (auto* o : observers_) o->pageHidden(*this);
    if (Pages::active() == this) Pages::setActive(nullptr);
}

// A page that is already visible still becomes the active one, but its observers hear nothing. The
// Load handler may itself show the page, in which case visible_ is already true here.
void Page::show() {
    ensureLoaded();
    Pages::setActive(this);
    if (visible_) return;
    visible_ = true;
    ++g_changes;
    for (auto* o : observers_) o->pageShown(*this);
}

// The page stays loaded and, if it was active, stays active.
void Page::hide() {
    if (!visible_) return;
    visible_ = false;
    ++g_changes;
    for (auto* o : observers_) o->pageHidden(*this);
}

void Page::setCaption(const std::string& c) {
    ensureLoaded();
    if (c == caption_) return;
    caption_ = c;
    ++g_changes;
    for (auto* o : observers_) o->captionChanged(*this);
}

// Returns null when no control matches. The page keeps ownership, and the pointer must not be kept
// beyond an unload or rebuild.
Control* Page::find(std::string_view name, int index) {
    ensureLoaded();
    for (auto& c : controls_)
        if (c->index() == index && c->name() == name) return c.get();
    return nullptr;
}

// Sorted by index, but gaps are not filled: indexes 1 and 5 land at positions 0 and 1, so a
// position is not an index.
std::vector<Control*> Page::array(std::string_view name) {
    ensureLoaded();
    std::vector<Control*> out;
    for (auto& c : controls_)
        if (c->name() == name) out.push_back(c.get());
    std::sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->index() < b->index(); });
    return out;
}

// Gives "Name/Click", or "/Load" with an empty control name. The index is not part of the key, so
// one handler serves all controls of that name and receives the index as its argument.
std::string Page::key(Event e, const std::string& control) const { return control + "/" + eventName(e); }

// A second registration for the same event and control replaces the first.
void Page::on(Event e, const std::string& control, Handler h) { handlers_[key(e, control)] = std::move(h); }

void Page::onKey(const std::string& control, KeyHandler h) { keyHandlers_[control] = std::move(h); }

bool Page::handles(Event e, const std::string& control) const {
    if (e == Event::KeyPress) return keyHandlers_.count(control) > 0;
    return handlers_.count(key(e, control)) > 0;
}

void Page::raise(Event e, const std::string& control, int index) {
    if (building_) return;
    auto it = handlers_.find(key(e, control));
    if (it == handlers_.end()) return;
    Handler h = it->second;  // a handler may replace itself
    EventScope scope;
    // A handler may end early by throwing EventEnded, which to the caller looks like a normal
    // return. Other exceptions pass on, and the scope still closes.
    try {
        h(index);
    } catch (const EventEnded&) {
    }
}

namespace {
// Built on first use, so it can be set while static objects of other sources are still being
// constructed.
KeyFilter& keyFilter() {
    static KeyFilter filter;
    return filter;
}
}  // namespace

void setKeyFilter(KeyFilter f) { keyFilter() = std::move(f); }

// Passes the key through the program-wide filter and then the control's handler, and returns what
// is left of it; 0 means the key was dropped. Without a handler the filter is not asked and the
// key comes back unchanged.
int Page::raiseKey(const std::string& control, int index, int key) {
    if (building_) return key;
    auto it = keyHandlers_.find(control);
    if (it == keyHandlers_.end()) return key;
    KeyHandler h = it->second;
    EventScope scope;
    if (const KeyFilter& filter = keyFilter()) {
        if (Control* c = find(control, index)) filter(*c, key);
        // The filter may have unloaded the page or dropped the key.
        if (key == 0 || !loaded_) return key;
    }
    try {
        h(index, key);
    } catch (const EventEnded&) {
    }
    return key;
}

bool Page::canFocus(const Control& c) {
    switch (c.kind()) {
        case ControlKind::TextBox:
        case ControlKind::CommandButton:
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
        case ControlKind::VScrollBar: return c.shown() && c.enabled();
        default: return false;
    }
}

// Returns true once the focus was accepted, even if a handler then moves it on. focus_ changes
// before LostFocus is raised, so that handler already sees the new holder; if it unloads the page,
// focus_ becomes null and GotFocus is skipped too.
bool Page::setFocus(Control& c) {
    if (&c.page() != this || !canFocus(c)) return false;
    if (focus_ == &c) return true;
    Control* old = focus_;
    focus_ = &c;
    ++g_changes;
    for (auto* o : observers_) o->focusChanged(*this);
    if (old) raise(Event::LostFocus, old->name(), old->index());
    // A LostFocus handler that moved the focus elsewhere wins.
    if (focus_ == &c) raise(Event::GotFocus, c.name(), c.index());
    return true;
}

void Page::setBackColor(Colour c) {
    ensureLoaded();
    backColor_ = c;
    ++g_changes;
    for (auto* o : observers_) o->drawingChanged(*this);
}

// Does not load the page itself: callers must do so first, since loading clears nothing they have
// set in a primitive but may change the pen or font they read.
void Page::addPrimitive(Primitive p) {
    drawing_.push_back(std::move(p));
    ++g_changes;
    for (auto* o : observers_) o->drawingChanged(*this);
}

// Font, colours and pen settings are kept; only the drawing and the current position go.
void Page::cls() {
    ensureLoaded();
    drawing_.clear();
    currentX_ = currentY_ = 0;
    ++g_changes;
    for (auto* o : observers_) o->drawingChanged(*this);
}

void Page::line(double x1, double y1, double x2, double y2, Colour c) {
    ensureLoaded();
    Primitive p;
    p.kind = Primitive::Kind::Line;
    p.x1 = x1, p.y1 = y1, p.x2 = x2, p.y2 = y2;
    p.colour = c;
    p.width = drawWidth_;
    p.style = drawStyle_;
    // The position moves before addPrimitive(), so observers already see the new one.
    currentX_ = x2;
    currentY_ = y2;
    addPrimitive(std::move(p));
}

// The stored corners are sorted, but the position goes to the second corner as given: from (8, 5)
// to (2, 1) the box is stored as (2, 1) to (8, 5) and the position ends at (2, 1).
void Page::box(double x1, double y1, double x2, double y2, Colour c) {
    ensureLoaded();
    Primitive p;
    p.kind = Primitive::Kind::Box;
    p.x1 = std::min(x1, x2), p.y1 = std::min(y1, y2), p.x2 = std::max(x1, x2), p.y2 = std::max(y1, y2);
    p.colour = c;
    p.width = drawWidth_;
    p.style = drawStyle_;
    currentX_ = x2;
    currentY_ = y2;
    addPrimitive(std::move(p));
}

void Page::fillBox(double x1, double y1, double x2, double y2, Colour c) {
    ensureLoaded();
    Primitive p;
    p.kind = Primitive::Kind::FilledBox;
    p.x1 = std::min(x1, x2), p.y1 = std::min(y1, y2), p.x2 = std::max(x1, x2), p.y2 = std::max(y1, y2);
    p.colour = c;
    currentX_ = x2;
    currentY_ = y2;
    addPrimitive(std::move(p));
}

void Page::point(double x, double y, Colour c) {
    ensureLoaded();
    Primitive p;
    p.kind = Primitive::Kind::Point;
    p.x1 = x, p.y1 = y;
    p.colour = c;
    p.width = drawWidth_;
    currentX_ = x;
    currentY_ = y;
    addPrimitive(std::move(p));
}

void Page::circle(double x, double y, double r, Colour c) {
    ensureLoaded();
    Primitive p;
    p.kind = Primitive::Kind::Circle;
    p.x1 = x, p.y1 = y;
    // A negative radius draws the same circle as its positive value.
    p.radius = std::abs(r);
    p.colour = c;
    p.width = drawWidth_;
    p.style = drawStyle_;
    currentX_ = x;
    currentY_ = y;
    addPrimitive(std::move(p));
}

void Page::arc(double x, double y, double r, Colour c, double start, double end) {
    ensureLoaded();
    Primitive p;
    p.kind = Primitive::Kind::Arc;
    p.x1 = x, p.y1 = y;
    p.radius = std::abs(r);
    p.startAngle = start;
    p.endAngle = end;
    p.colour = c;
    p.width = drawWidth_;
    p.style = drawStyle_;
    currentX_ = x;
    currentY_ = y;
    addPrimitive(std::move(p));
}

// Fewer than three points enclose no area and add nothing. Unlike the line and box calls, this
// leaves the current position alone, as fillSector() does.
void Page::fillPolygon(const std::vector<Point2>& pts, Colour c) {
    ensureLoaded();
    if (pts.size() < 3) return;
    Primitive p;
    p.kind = Primitive::Kind::FilledPolygon;
    p.points = pts;
    p.colour = c;
    addPrimitive(std::move(p));
}

void Page::fillSector(double x, double y, double r, Colour c, double start, double end) {
    ensureLoaded();
    Primitive p;
    p.kind = Primitive::Kind::FilledSector;
    p.x1 = x, p.y1 = y;
    p.radius = std::abs(r);
    p.startAngle = start;
    p.endAngle = end;
    p.colour = c;
    addPrimitive(std::move(p));
}

// Each non-empty line becomes one Text primitive. From (5, 0), "ab" and "cd" on two lines without
// a final newline put "ab" at (5, 0) and "cd" at x 0 one line lower, and the position ends just
// right of "cd". Empty lines add no primitive but still move down, so an empty text with newline
// set advances one line.
void Page::print(const std::string& text, bool newline) {
    ensureLoaded();
    auto lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (!l.empty()) {
            Primitive p;
            p.kind = Primitive::Kind::Text;
            p.x1 = currentX_, p.y1 = currentY_;
            p.text = l;
            p.font = font_;
            p.colour = foreColor_;
            addPrimitive(std::move(p));
        }
        bool last = i + 1 == lines.size();
        if (!last || newline) {
            currentX_ = 0;
            currentY_ += textHeight();
        } else {
            currentX_ += pm::textWidth(l, font_.size);
        }
    }
}

void Page::tab(int col) {
    ensureLoaded();
    // Columns count from 1 and are half an em wide: with an em of 4 mm, column 5 starts at 8 mm.
    // Column 1 and anything below it mean the left edge.
    double x = (col > 1 ? col - 1.0 : 0.0) * emMillimetres(font_.size) / 2.0;
    // Text already past the column continues on the next line. The small tolerance keeps rounding
    // in added widths from forcing a new line when the text ends exactly at the column.
    if (currentX_ > x + 1e-9) currentY_ += textHeight();
    currentX_ = x;
}

double Page::textWidth(std::string_view text) const { return pm::textWidth(text, font_.size); }

double Page::textHeight() const { return pm::textHeight(font_.size); }

// Adding an observer twice has no effect, so it is told once per change. The pointers are not
// owned: an observer must be removed before it dies, and not while the list is being walked.
void Page::addObserver(PageObserver* o) {
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void Page::removeObserver(PageObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Page::notifyControl(Control& c) {
    ++g_changes;
    for (auto* o : observers_) o->controlChanged(c);
}

// ---- the program's pages ----
namespace {
// The pages ever loaded, in the order of their first load, then the others
// in the order they were made: the list does not depend on the order static
// objects of several sources are constructed in (the link order, or the
// sources a unity unit joins).
std::vector<Page*>& registry() {
    static std::vector<Page*> pages;
    return pages;
}
// Boundary in the list: pages before this position have been loaded at some time, those from it on
// have not.
std::size_t g_everLoaded = 0;
Page* g_active = nullptr;

// P loaded for the first time: it moves behind the pages loaded before it.
void followLoadedPages(Page* p) {
    auto& r = registry();
    const auto at = std::find(r.begin() + static_cast<std::ptrdiff_t>(g_everLoaded), r.end(), p);
    if (at == r.end()) return;
    std::rotate(r.begin() + static_cast<std::ptrdiff_t>(g_everLoaded), at, at + 1);
    ++g_everLoaded;
}
}  // namespace

void Pages::add(Page* p) { registry().push_back(p); }
void Pages::remove(Page* p) {
    auto& r = registry();
    const auto at = std::find(r.begin(), r.end(), p);
    if (at == r.end()) return;
    // The boundary shrinks only when the page stood before it, and this must be tested before
    // erase() invalidates the iterator.
    if (at - r.begin() < static_cast<std::ptrdiff_t>(g_everLoaded)) --g_everLoaded;
    r.erase(at);
    if (g_active == p) g_active = nullptr;
}
const std::vector<Page*>& Pages::all() { return registry(); }
Page* Pages::find(std::string_view name) {
    // A program has one page of a name; a test binary linking several
    // programs may have more: the loaded one is the running program's.
    Page* first = nullptr;
    for (Page* p : registry()) {
        if (p->name() != name) continue;
        if (p->loaded()) return p;
        if (!first) first = p;
    }
    return first;
}
Page* Pages::active() { return g_active; }
void Pages::setActive(Page* p) { g_active = p; }

// Unload handlers do not run here, but observers are still told about each page that was loaded.
void Pages::unloadAll() {
    for (Page* p : registry()) p->unloadQuietly();
    g_active = nullptr;
}

namespace {
RESETS_ENTRY("pages", resets::Layer::Pages, &Pages::unloadAll);
}  // namespace

}  // namespace pm
