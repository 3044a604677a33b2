// A page window looks like the page image rendered offscreen: the canvas
// grabbed with its widgets is compared with the PNG render of the same page,
// control by control. Antialiasing may differ at edges, so a few pixels of
// each control may differ; a control drawn in another style (a native button
// face with its gradient, a frame caption above the frame) may not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "control_widgets.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "model_entry.h"
#include "page_window.h"
#include "painter.h"
#include "platform_fixture.h"
#include "qt_test_app.h"
#include "render.h"
#include "svc/headless.h"

namespace {

// A pixel differs when a colour channel is further off than this; a control
// differs when more than kMaxDiffering of its pixels do.
constexpr int kColourTolerance = 40;
constexpr double kMaxDiffering = 0.03;

bool differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > kColourTolerance || std::abs(qGreen(a) - qGreen(b)) > kColourTolerance ||
           std::abs(qBlue(a) - qBlue(b)) > kColourTolerance;
}

double differingFraction(const QImage& a, const QImage& b, QRect area) {
    area &= a.rect() & b.rect();
    if (area.isEmpty()) return 0;
    long long count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += differs(a.pixel(x, y), b.pixel(x, y));
    return static_cast<double>(count) / (static_cast<double>(area.width()) * area.height());
}

QRect pixelRect(const pm::Control& c) {
    const QRectF mm = qtfront::controlRectMm(c);
    const double k = qtfront::kWidgetPxPerMm;
    return QRectF(mm.left() * k, mm.top() * k, mm.width() * k, mm.height() * k).toAlignedRect();
}

QImage grabCanvas(qtfront::PageWindow& window) {
    QApplication::processEvents();
    return window.canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The shown controls whose area in the window differs from the page image.
std::vector<std::string> differingControls(const QImage& shot, const QImage& image, pm::Page& page) {
    std::vector<std::string> found;
    for (const auto& cp : page.controls()) {
        const pm::Control& c = *cp;
        if (!c.shown() || c.kind() == pm::ControlKind::Timer || c.kind() == pm::ControlKind::Menu) continue;
        const double f = differingFraction(shot, image, pixelRect(c));
        if (f > kMaxDiffering) found.push_back(c.id() + " " + std::to_string(f));
    }
    return found;
}

class WindowImage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qt_test::ensureApp(); }
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        fixture::Form1.unload();
        platform_fixture::reset();
        fw::resetState();
        qtfront::resetProgramState();
    }

    // Compares the window of the page with its page image, whole and per control.
    static void expectSameLook(pm::Page& page) {
        qtfront::PageWindow window(page);
        ASSERT_TRUE(window.isVisible());
        const QImage shot = grabCanvas(window);
        const QImage image = qtfront::pageImage(page);
        ASSERT_FALSE(image.isNull());
        EXPECT_LE(differingFraction(shot, image, shot.rect()), kMaxDiffering / 10);
        EXPECT_EQ(differingControls(shot, image, page), std::vector<std::string>{});
    }

    svc::ScopedHeadless headless;
};

// The framework's main window paused: the pause button in its paused colour,
// the running colour on the calculate button, input rows and guide labels.
TEST_F(WindowImage, FrameworkPageLooksLikeItsImage) {
    pm::Page& page = fixture::Form1;
    page.load();
    page.show();
    for (const char* name : {"cmdPause", "cmdCalc"}) page.find(name)->setVisible(true);
    page.find("cmdPause")->setBackColor(0xFFFFC0);
    page.find("cmdCalc")->setBackColor(0xC0FFC0);
    page.find("txtInp", 1)->setText("250");
    expectSameLook(page);
}

// The platform fixture: a captioned frame with its options, a check box, a
// scroll bar with Min above Max, a text box, a label, buttons and drawing.
TEST_F(WindowImage, PlatformFixtureLooksLikeItsImage) {
    pm::Page& page = platform_fixture::mainPage();
    page.load();
    page.find("optWait", 2)->setValue(1);
    page.find("chkGrid")->setValue(1);
    page.find("txtInp", 1)->setText("12.5");
    page.find("lblTick")->setText("tick 3");
    page.find("cmdLoop")->setBackColor(0xC0FFC0);
    page.setCurrentX(10);
    page.setCurrentY(80);
    page.print("round 1");
    page.line(10, 90, 120, 110, pm::kBlack);
    expectSameLook(page);
}

// The comparison sees a button painted with the widget style's own face
// (its gradient and its text) instead of the model's colours.
TEST_F(WindowImage, ComparisonCatchesANativeStyleButton) {
    pm::Page& page = platform_fixture::mainPage();
    page.load();
    pm::Control& button = *page.find("cmdLoop");
    button.setBackColor(0xC0FFC0);
    qtfront::PageWindow window(page);
    QImage shot = grabCanvas(window);
    const QImage image = qtfront::pageImage(page);
    {
        QPushButton native(QString::fromStdString(button.text()));
        QPalette pal = native.palette();
        pal.setColor(QPalette::Button, QColor(0xC0, 0xFF, 0xC0));
        native.setPalette(pal);
        native.resize(pixelRect(button).size());
        QPainter p(&shot);
        native.render(&p, pixelRect(button).topLeft());
    }
    const auto found = differingControls(shot, image, page);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().substr(0, 8), "cmdLoop ");
}

}  // namespace
