#pragma once
#include <QApplication>

#include "control_widgets.h"
#include "painter.h"

namespace qt_test {

// One QApplication for the whole test binary (it keeps argc and argv, so
// they live as long as the program), with the page fonts registered and the
// application's widget style.
inline void ensureApp() {
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    qtfront::setupFonts();
    qtfront::setupStyle();
}

}  // namespace qt_test
