#include "page_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "control_widgets.h"
#include "model_entry.h"
#include "painter.h"
#include "pm/user_input.h"

namespace qtfront {

namespace {

std::vector<PageWindow*>& registry() {
    static std::vector<PageWindow*> windows;
    return windows;
}

// Kinds whose mouse presses become a model click (scroll bars keep Qt's
// handling of their parts and report the resulting moves).
bool clickable(pm::ControlKind k) {
    switch (k) {
        case pm::ControlKind::TextBox:
        case pm::ControlKind::Label:
        case pm::ControlKind::CommandButton:
        case pm::ControlKind::OptionButton:
        case pm::ControlKind::CheckBox:
        case pm::ControlKind::Frame: return true;
        default: return false;
    }
}

// Frames in frames are few; the bound stops a design whose frames hold each other.
constexpr int kMaxFrameNesting = 16;

}  // namespace

// ---- canvas ----

PageCanvas::PageCanvas(pm::Page& page, QWidget* parent) : QWidget(parent), page_(page) { setFocusPolicy(Qt::NoFocus); }

void PageCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintDrawing(p, page_, kWidgetPxPerMm);
}

// ---- window ----

PageWindow::PageWindow(pm::Page& page, bool observe) : page_(page), observing_(observe) {
    registry().push_back(this);
    setFocusPolicy(Qt::NoFocus);
    canvas_ = new PageCanvas(page_, this);
    setCentralWidget(canvas_);
    canvas_->installEventFilter(this);
    installEventFilter(this);
    resizeToPage();
    rebuild();
    setWindowTitle(QString::fromStdString(page_.caption()));
    if (observing_) page_.addObserver(this);
    if (page_.visible()) pageShown(page_);
}

PageWindow::~PageWindow() {
    if (observing_) page_.removeObserver(this);
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<PageWindow*>& PageWindow::all() { return registry(); }

PageWindow* PageWindow::of(const pm::Page& page) {
    for (PageWindow* w : registry())
        if (&w->page() == &page) return w;
    return nullptr;
}

void PageWindow::closeAll() {
    std::vector<PageWindow*> windows = registry();
    for (PageWindow* w : windows) w->close();
}

void PageWindow::syncFocusAll() {
    for (PageWindow* w : registry()) w->syncFocus();
}

QWidget* PageWindow::widgetOf(const pm::Control& c) const {
    auto it = items_.find(&c);
    return it == items_.end() ? nullptr : it->second.widget.data();
}

QAction* PageWindow::actionOf(const pm::Control& c) const {
    auto it = items_.find(&c);
    return it == items_.end() ? nullptr : it->second.action;
}

QTimer* PageWindow::timerOf(const pm::Control& c) const {
    auto it = items_.find(&c);
    return it == items_.end() ? nullptr : it->second.timer;
}

bool PageWindow::mirrorsLiveControls() const { return page_.loaded() && page_.loadCount() == builtFor_; }

pm::Control* PageWindow::controlOf(QObject* o) const {
    // The page may have dropped its controls (an unload, a new load) before
    // this window hears of it: until it rebuilds, no widget has a control.
    if (!mirrorsLiveControls()) return nullptr;
    auto it = controlByObject_.find(o);
    return it == controlByObject_.end() ? nullptr : it->second;
}

void PageWindow::resizeToPage() { canvas_->setMinimumSize(mmToPx(page_.width()), mmToPx(page_.height())); }

// ---- building the widgets ----

void PageWindow::clearItems() {
    // The controls may be gone already. Every widget, action and timer is
    // detached from them first (no filter, no signal, no map entry), since
    // hiding a frame sends events to what it holds; then they go, deleted
    // later as the event that unloaded the page may be running in one of them.
    std::map<const pm::Control*, Item> old;
    old.swap(items_);
    controlByObject_.clear();
    for (auto& [control, item] : old) {
        for (QObject* o : {static_cast<QObject*>(item.widget.data()), static_cast<QObject*>(item.action),
                           static_cast<QObject*>(item.timer)}) {
            if (!o) continue;
            o->removeEventFilter(this);
            o->disconnect(this);
        }
    }
    for (auto& [control, item] : old) {
        if (item.widget) {
            item.widget->hide();
            item.widget->deleteLater();
        }
        if (item.action) {
            menuBar()->removeAction(item.action);
            item.action->deleteLater();
        }
        if (item.timer) {
            item.timer->stop();
            item.timer->deleteLater();
        }
    }
}

QWidget* PageWindow::containerWidget(const pm::Control& c) const {
    const pm::Control* frame = containerControl(c);
    if (!frame || frame->kind() != pm::ControlKind::Frame) return canvas_;
    // Frames that hold each other (a design fault) all sit on the page.
    int depth = 0;
    for (const pm::Control* f = frame; f; f = containerControl(*f))
        if (f == &c || ++depth > kMaxFrameNesting) return canvas_;
    QWidget* w = widgetOf(*frame);
    return w ? w : canvas_;
}

QPoint PageWindow::containerOrigin(const QWidget* parent) const {
    return parent == canvas_ ? QPoint(0, 0) : parent->mapTo(canvas_, QPoint(0, 0));
}

void PageWindow::rebuild() {
    clearItems();
    builtFor_ = page_.loadCount();
    std::vector<pm::Control*> menus;
    for (const auto& cp : page_.controls()) {
        pm::Control* c = cp.get();
        Item item;
        if (c->kind() == pm::ControlKind::Timer) {
            item.timer = new QTimer(this);
            QTimer* t = item.timer;
            connect(t, &QTimer::timeout, this, [this, t] {
                pm::Control* tc = controlOf(t);
                if (!tc) return;
                std::string name = tc->name();
                int index = tc->index();
                enterModel([&] { page_.raise(pm::Event::Timer, name, index); });
            });
            controlByObject_[t] = c;
        } else if (c->kind() == pm::ControlKind::Menu) {
            menus.push_back(c);
        } else {
            QWidget* w = createControlWidget(*c, canvas_);
            w->installEventFilter(this);
            if (auto* bar = qobject_cast<QScrollBar*>(w)) {
                connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar](int action) {
                    if (pm::Control* sc = controlOf(bar)) scrollBarAction(*sc, action);
                });
                connect(bar, &QAbstractSlider::sliderReleased, this, [this, bar] {
                    if (pm::Control* sc = controlOf(bar)) scrollBarAction(*sc, QAbstractSlider::SliderMove);
                });
            }
            item.widget = w;
            controlByObject_[w] = c;
        }
        items_[c] = item;
    }

    // Menu entries in the menu bar: arrays in design order, each by index.
    std::map<std::string, std::size_t> arrayOrder;
    for (const pm::Control* m : menus) arrayOrder.emplace(m->name(), arrayOrder.size());
    std::stable_sort(menus.begin(), menus.end(), [&](const pm::Control* a, const pm::Control* b) {
        auto fa = arrayOrder[a->name()], fb = arrayOrder[b->name()];
        return fa != fb ? fa < fb : a->index() < b->index();
    });
    for (pm::Control* m : menus) {
        auto* action = new QAction(this);
        menuBar()->addAction(action);
        connect(action, &QAction::triggered, this, [this, action] {
            if (pm::Control* mc = controlOf(action)) enterModel([mc] { pm::user::click(*mc); });
        });
        items_[m].action = action;
        controlByObject_[action] = m;
    }
    menuBar()->setVisible(!menus.empty());

    // Into their frames, then stacked as the page image paints them.
    for (const auto& cp : page_.controls())
        if (QWidget* w = widgetOf(*cp); w && !cp->container().empty()) w->setParent(containerWidget(*cp));
    for (const pm::Control* c : stackingOrder(page_))
        if (QWidget* w = widgetOf(*c)) w->raise();

    for (const auto& cp : page_.controls()) sync(*cp);
}

void PageWindow::syncTimer(pm::Control& c, QTimer* t) {
    bool run = c.enabled() && c.interval() > 0;
    if (!run)
        t->stop();
    else if (!t->isActive() || t->interval() != c.interval())
        t->start(c.interval());
}

void PageWindow::sync(pm::Control& c, int depth) {
    auto it = items_.find(&c);
    if (it == items_.end()) return;
    Item& item = it->second;
    if (item.timer) syncTimer(c, item.timer);
    if (item.action) {
        item.action->setText(QString::fromStdString(c.text()));
        item.action->setVisible(c.visible());
        item.action->setEnabled(c.enabled());
        item.action->setCheckable(c.checked());
        item.action->setChecked(c.checked());
    }
    if (QWidget* w = item.widget) {
        QWidget* parent = containerWidget(c);
        if (w->parentWidget() != parent) w->setParent(parent);
        syncControlWidget(w, c, containerOrigin(parent));
        if (c.kind() == pm::ControlKind::Frame) {
            // What it holds is placed in page millimetres: it stays where it is.
            if (depth < kMaxFrameNesting)
                for (const auto& other : page_.controls())
                    if (containerControl(*other) == &c) sync(*other, depth + 1);
        }
    }
}

// ---- the model's changes ----

void PageWindow::controlChanged(pm::Control& c) {
    if (mirrorsLiveControls()) sync(c);  // else a rebuild is on its way
}

void PageWindow::controlsRebuilt(pm::Page&) { rebuild(); }

void PageWindow::drawingChanged(pm::Page&) { canvas_->update(); }

void PageWindow::captionChanged(pm::Page&) { setWindowTitle(QString::fromStdString(page_.caption())); }

void PageWindow::focusChanged(pm::Page&) { syncFocus(); }

void PageWindow::pageShown(pm::Page&) {
    resizeToPage();
    setWindowTitle(QString::fromStdString(page_.caption()));
    if (page_.maximised()) {
        showMaximized();
    } else {
        resize(sizeHint());
        show();
    }
    raise();
    activateWindow();
    syncFocus();
}

void PageWindow::pageHidden(pm::Page&) {
    if (!inClose_) hide();  // a close in progress hides the window itself
}

void PageWindow::syncFocus() {
    QWidget* target = canvas_;
    if (pm::Control* f = page_.focus())
        if (QWidget* w = widgetOf(*f); w && w->isEnabled()) target = w;
    if (focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
}

// ---- user actions ----

void PageWindow::closeEvent(QCloseEvent* event) {
    if (programEnding() || !page_.visible()) {
        event->accept();
        return;
    }
    inClose_ = true;
    enterModel([this] { pm::user::close(page_); });
    inClose_ = false;
    if (programEnding() || !page_.visible())
        event->accept();
    else
        event->ignore();
}

bool PageWindow::focusNextPrevChild(bool) {
    // Qt moves the focus on its own here (Tab, a hidden focus widget): the
    // model owns the focus, so nothing moves.
    return true;
}

void PageWindow::textToModel(pm::Control& c, const QString& text) {
    QPointer<QWidget> w = widgetOf(c);
    enterModel([&] {
        for (char32_t cp : text.toUcs4()) {
            // A handler may have unloaded the page under the typing.
            if (!w || controlOf(w) != &c) return;
            pm::user::key(c, static_cast<int>(cp));
        }
    });
}

bool PageWindow::keyToModel(pm::Control& c, QKeyEvent* e) {
    const int key = e->key();
    const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (key == Qt::Key_Tab && plain) {
        enterModel([this] { pm::user::tab(page_); });
        return true;
    }
    if (key == Qt::Key_Backtab) return true;
    int code = 0;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter: code = pm::kKeyEnter; break;
        case Qt::Key_Backspace: code = pm::kKeyBackspace; break;
        case Qt::Key_Escape: code = pm::kKeyEscape; break;
        default: break;
    }
    const pm::ControlKind kind = c.kind();
    if (key == Qt::Key_Space && plain) code = ' ';  // presses a focused button, option or check box
    if (code) {
        enterModel([&c, code] { pm::user::key(c, code); });
        return true;
    }
    if (!e->text().isEmpty()) {
        textToModel(c, e->text());
        return true;
    }
    // Keys without a character (arrows, paging): a scroll bar moves by them
    // and reports the move; nothing else has a use for them.
    return kind != pm::ControlKind::VScrollBar;
}

void PageWindow::scrollBarAction(pm::Control& c, int action) {
    auto* bar = qobject_cast<QScrollBar*>(widgetOf(c));
    if (!bar) return;
    if (action == QAbstractSlider::SliderNoAction) return;
    if (action == QAbstractSlider::SliderMove && bar->isSliderDown()) return;  // delivered on release
    int target = valueFromSlider(c, bar->sliderPosition());
    QPointer<QScrollBar> guard(bar);
    enterModel([&c, target] { pm::user::scrollTo(c, target); });
    // Qt moved the slider; the model's value (clamped, or refused) wins.
    if (guard && controlOf(guard) == &c) syncControlWidget(bar, c, containerOrigin(bar->parentWidget()));
}

void PageWindow::paintControlWidget(QWidget* w, const pm::Control& c) {
    LiveState live;
    if (auto* bar = qobject_cast<QScrollBar*>(w)) {
        // Where the bar's slider stands, also while the user drags it.
        const double range = static_cast<double>(bar->maximum()) - bar->minimum();
        live.thumbFraction = range == 0 ? 0 : (static_cast<double>(bar->sliderPosition()) - bar->minimum()) / range;
    }
    live.caret = c.kind() == pm::ControlKind::TextBox && w->hasFocus();
    QPainter p(w);
    p.translate(-QPointF(w->mapTo(canvas_, QPoint(0, 0))));  // the image is placed in page pixels
    paintControl(p, c, kWidgetPxPerMm, live);
}

bool PageWindow::eventFilter(QObject* watched, QEvent* event) {
    // Keys reach the window or the canvas only when no control has the focus.
    if (watched == this || watched == canvas_) {
        if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Tab && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                enterModel([this] { pm::user::tab(page_); });
                return true;
            }
        }
        return QMainWindow::eventFilter(watched, event);
    }
    pm::Control* c = controlOf(watched);
    if (!c) return QMainWindow::eventFilter(watched, event);
    const pm::ControlKind kind = c->kind();
    const bool bar = kind == pm::ControlKind::VScrollBar;
    switch (event->type()) {
        case QEvent::Paint: paintControlWidget(static_cast<QWidget*>(watched), *c); return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* m = static_cast<QMouseEvent*>(event);
            if (bar) {
                if (m->button() == Qt::LeftButton && page_.focus() != c && pm::Page::canFocus(*c))
                    enterModel([this, c] { page_.setFocus(*c); });
                return false;  // Qt works out which part was hit and reports the move
            }
            if (!clickable(kind)) return false;
            if (kind == pm::ControlKind::Frame) {
                // A press on a frame's child that the child did not take is not the frame's click.
                if (static_cast<QWidget*>(watched)->childAt(m->position().toPoint())) return true;
            }
            // The second press of a double click clicks again only where a
            // click does not select (a button, a check box toggling back).
            const bool again = kind == pm::ControlKind::CommandButton || kind == pm::ControlKind::CheckBox;
            if (m->button() == Qt::LeftButton && (event->type() == QEvent::MouseButtonPress || again))
                enterModel([c] { pm::user::click(*c); });
            return true;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: return !bar && clickable(kind);
        case QEvent::KeyPress: return keyToModel(*c, static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: return !bar;
        case QEvent::InputMethod: {
            auto* im = static_cast<QInputMethodEvent*>(event);
            if (!im->commitString().isEmpty()) textToModel(*c, im->commitString());
            return true;
        }
        case QEvent::ContextMenu: return true;
        default: return false;
    }
}

}  // namespace qtfront
