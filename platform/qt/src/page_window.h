#pragma once
// One window per page: it mirrors the page model (controls as widgets, the
// drawing on a canvas, menus, timers, caption, visibility, focus) and hands
// every user action to pm::user, which decides what it means.
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <vector>

#include "pm/page.h"

class QAction;
class QTimer;

namespace qtfront {

// The page's drawing at 96 logical pixels per inch.
class PageCanvas : public QWidget {
public:
    PageCanvas(pm::Page& page, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    pm::Page& page_;
};

class PageWindow : public QMainWindow, public pm::PageObserver {
public:
    // observe: register with the page. A window created while the page is
    // notifying (the window manager creates them on demand) must not, and
    // gets the notifications forwarded instead.
    explicit PageWindow(pm::Page& page, bool observe = true);
    ~PageWindow() override;

    pm::Page& page() const { return page_; }
    PageCanvas* canvas() const { return canvas_; }
    // The Qt side of a control (null when it has none of that sort).
    QWidget* widgetOf(const pm::Control& c) const;
    QAction* actionOf(const pm::Control& c) const;
    QTimer* timerOf(const pm::Control& c) const;

    // Gives the Qt focus to the widget of the page's focus owner.
    void syncFocus();

    static const std::vector<PageWindow*>& all();
    static PageWindow* of(const pm::Page& page);
    static void closeAll();
    static void syncFocusAll();

    // pm::PageObserver
    void controlChanged(pm::Control& c) override;
    void controlsRebuilt(pm::Page&) override;
    void drawingChanged(pm::Page&) override;
    void pageShown(pm::Page&) override;
    void pageHidden(pm::Page&) override;
    void captionChanged(pm::Page&) override;
    void focusChanged(pm::Page&) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Item {
        QPointer<QWidget> widget;
        QAction* action = nullptr;
        QTimer* timer = nullptr;
    };

    void rebuild();
    void clearItems();
    void sync(pm::Control& c, int depth = 0);
    void syncTimer(pm::Control& c, QTimer* t);
    QWidget* containerWidget(const pm::Control& c) const;
    QPoint containerOrigin(const QWidget* parent) const;
    void resizeToPage();
    // True while the widgets mirror the page's present controls (the page
    // has not dropped them since the last rebuild).
    bool mirrorsLiveControls() const;
    // The control a widget, action or timer mirrors; null when it mirrors
    // none, or none any more.
    pm::Control* controlOf(QObject* o) const;
    // Paints a control's widget with the control's image, as the page image shows it.
    void paintControlWidget(QWidget* w, const pm::Control& c);
    bool keyToModel(pm::Control& c, QKeyEvent* e);
    void textToModel(pm::Control& c, const QString& text);
    void scrollBarAction(pm::Control& c, int action);

    pm::Page& page_;
    bool observing_;
    PageCanvas* canvas_;
    std::map<const pm::Control*, Item> items_;
    std::map<const QObject*, pm::Control*> controlByObject_;
    unsigned builtFor_ = 0;  // the page's load the widgets were built for
    bool inClose_ = false;
};

}  // namespace qtfront
