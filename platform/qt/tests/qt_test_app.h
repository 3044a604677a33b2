#pragma once
#include <QApplication>

#include "painter.h"

namespace qt_test {

// One QApplication for the whole test binary (it keeps argc and argv, so
// they live as long as the program), with the page fonts registered.
inline void ensureApp() {
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    qtfront::setupFonts();
}

}  // namespace qt_test
