// The start-up benchmark's yardstick: a bare Qt Widgets window (a
// QMainWindow whose central widget paints a frame, a line and a text over a
// page-sized area), built and linked like the suite's programs and measured
// the same way (--exit-after-first-paint). With --japanese its text is
// Japanese, which Qt draws from a fallback font as it does any Japanese
// text in the default font (the suite's menus). It is no program of the
// suite, and the only Qt code outside platform/qt.
#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QWidget>
#include <cstring>
#include <utility>

#include "qtfront/first_paint_probe.h"

namespace {

// A 290 x 190 mm page at 96 pixels per inch, the extent of a program's page.
constexpr int kPageWidthPx = 1096;
constexpr int kPageHeightPx = 718;

class PaintedWidget : public QWidget {
public:
    explicit PaintedWidget(QString text) : text_(std::move(text)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.drawRect(20, 20, kPageWidthPx - 40, kPageHeightPx - 40);
        p.drawLine(20, 60, kPageWidthPx - 20, 60);
        p.drawText(30, 50, text_);
    }

private:
    QString text_;
};

bool hasOption(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* canvas = new PaintedWidget(hasOption(argc, argv, "--japanese") ? QStringLiteral("素の Qt ウィンドウ")
                                                                         : QStringLiteral("bare Qt window"));
    canvas->setMinimumSize(kPageWidthPx, kPageHeightPx);
    window.setCentralWidget(canvas);
    if (hasOption(argc, argv, "--exit-after-first-paint"))
        qtfront::exitAfterFirstPaint([canvas](const QObject* painted) { return painted == canvas; });
    window.showMaximized();
    return app.exec();
}
