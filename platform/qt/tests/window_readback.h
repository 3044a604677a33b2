#pragma once
// Reads a page window back from its widgets and checks that it shows what
// the page model holds: visibility, place, size, enabled state, texts,
// checked states, scroll values and the focus owner.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QScrollBar>

#include "page_window.h"
#include "pm/page.h"

namespace qt_test {

inline void expectWindowMirrors(qtfront::PageWindow& window, pm::Page& page) {
    EXPECT_EQ(window.windowTitle().toStdString(), page.caption()) << page.name();
    const double k = 96.0 / 25.4;
    for (const auto& cp : page.controls()) {
        const pm::Control& c = *cp;
        if (c.kind() == pm::ControlKind::Timer || c.kind() == pm::ControlKind::Menu ||
            c.kind() == pm::ControlKind::Line)
            continue;
        QWidget* w = window.widgetOf(c);
        ASSERT_NE(w, nullptr) << c.id();
        SCOPED_TRACE(c.id());
        EXPECT_EQ(w->isVisibleTo(&window), c.shown());
        if (!c.shown()) continue;
        const QPoint at = w->mapTo(window.canvas(), QPoint(0, 0));
        EXPECT_NEAR(at.x(), c.pageLeft() * k, 1.0);
        EXPECT_NEAR(at.y(), c.pageTop() * k, 1.0);
        EXPECT_NEAR(w->width(), c.width() * k, 1.0);
        EXPECT_EQ(w->isEnabled(), c.enabled());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(e->text().toStdString(), c.text());
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_EQ(b->text().toStdString(), c.text());
            if (b->isCheckable()) {
                EXPECT_EQ(b->isChecked(), c.value() != 0);
            }
        }
        if (auto* s = qobject_cast<QScrollBar*>(w)) {
            EXPECT_EQ(s->value(), c.min() > c.max() ? -c.value() : c.value());
        }
    }
    if (page.focus()) {
        EXPECT_EQ(window.focusWidget(), window.widgetOf(*page.focus()));
    }
}

}  // namespace qt_test
