// A sheet with every kind of primitive the kit draws, rendered through the
// Qt front end for visual review: $SUITE_BIN_DIR/artifacts/
// drawing_sample_sheet.png (the temp dir when run outside CTest).
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "drawing/kit.h"
#include "fw/control_names.h"
#include "fw/geometry.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "painter.h"
#include "pm/page.h"
#include "render.h"

namespace {

using namespace drawing;

// Dots per inch of the saved image, or 192 / 25.4 = 7.56 pixels per page millimetre.
constexpr double kDpi = 192;

// An unset or empty variable falls back to the temp directory. create_directories accepts a folder
// that already exists and throws if it cannot make one.
std::filesystem::path sheetPath() {
    const char* bin = std::getenv("SUITE_BIN_DIR");
    std::filesystem::path dir =
        bin && *bin ? std::filesystem::path(bin) / "artifacts" : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(dir);
    return dir / "drawing_sample_sheet.png";
}

// The kit looks up its labels by name and skips a missing one without a message, so the page has
// to supply them itself.
void sheetDesign(pm::Page& p) {
    auto& measure = p.add(pm::ControlKind::Label, fw::names::lblMOJIwidth);
    measure.setAutoSize(true);
    measure.setFontSize(10);
    measure.setVisible(false);
    auto& change = p.add(pm::ControlKind::Label, fw::names::lblChange);
    change.setVisible(false);
}

// Column 0 is cleared as well, because Draw_R marks circles there and later figures use the same
// rows. A caller that wants a circle sets the flag after row(), not before.
void row(int i, float x, float y, float r) {
    fw::V_(i, 0) = 0;
    fw::V_(i, 1) = x;
    fw::V_(i, 2) = y;
    fw::V_(i, 3) = r;
}

void caption(float x, float y, const std::string& text) { gMoji_Size(-1.0091f, x, y, 9, text); }

void linesAndArrows() {
    caption(5, 178, "Gi kinds 1-8, dashes, widths, gArrow");
    // The whole part is the kind and matches the label k + 1 drawn beside the line. The first
    // three decimals are red, green and blue, from 0 to 9.
    const float kinds[] = {1.0001f, 2.9001f, 3.0901f, 4.0091f, 5.9002f, 6.0002f, 7.6061f, 8.00013f};
    for (int k = 0; k < 8; ++k) {
        const float y = 168 - 6.0f * k;
        gMoji(0.0001f, 5, y - 1.5f, std::to_string(k + 1));
        Gi(kinds[k], 15, y, 45, y);
    }
    const float styles[] = {1.00011f, 1.00012f, 1.00013f, 1.00014f, 1.0003f, 1.99905f};
    for (int k = 0; k < 6; ++k) Gi(styles[k], 55, 168 - 6.0f * k, 80, 168 - 6.0f * k + 2);
    // Twelve steps of 30 degrees make a full star, with red arrows at 0, 90, 180 and 270.
    for (int k = 0; k < 12; ++k) gArrow(k % 3 == 0 ? 4.9001f : 0.0001f, 67, 124, 30.0f * k, 8);
}

void arcs() {
    caption(90, 178, "Gc: across 360, arrows, bands; Gc_3P");
    Gc(-1.0001f, 100, 158, 8, 0, 360);
    // The last argument is a sweep, not an end angle: 300 with 120 ends at 60, and a negative
    // sweep runs clockwise.
    Gc(1.9002f, 122, 158, 8, 300, 120);  // across 0 degrees
    Gc(4.0091f, 122, 158, 5, 200, -250);
    Gc(5.0001f, 144, 158, 8, 30, 300);
    Gc(6.0901f, 166, 158, 6, 45, 90);
    Gc(101.9001f, 100, 136, 8, 300, 120);  // filled across 0
    Gc(201.0991f, 122, 136, 8, 20, 110);
    Gc(101, 144, 136, 0.4f, 0, 360);  // leader dot
    Gc(101.0091f, 150, 136, 4, 0, 360);
    Gc(-201.9901f, 166, 136, 7, 180, 90);
    Gc_3P(1.9001f, 92, 112, 104, 124, 118, 114);
    Gc_3P(1.0091f, 125, 112, 135, 120, 145, 128);  // on one line: the chord
    // These points lie on a half circle of radius 10 about (160, 114).
    Gc_3P(5.0001f, 150, 114, 160, 124, 170, 114);
}

void rectanglesAndOutlines() {
    caption(185, 178, "Gs, Draw_L, Draw_R");
    Gs(1.0001f, 185, 155, 0, 25, 14, 3);
    Gs(-3.0091f, 230, 162, 30, 22, 10, 0);
    Gs(41.9791f, 250, 150, 20, 20, 8, 0);
    Gs(52.0961f, 280, 162, 180, 3, 14, 0);
    Gs(11.0992f, 185, 138, 0, 25, 8, 0);
    Gs(91.9901f, 215, 136, -15, 25, 8, 0);

    // A stepped shaft as a half profile with its mirror and axis.
    row(1, 0, 5, 0), row(2, 15, 5, 0), row(3, 15, 8, 0), row(4, 35, 8, 0), row(5, 35, 4, 0), row(6, 45, 4, 0);
    // Six rows give five profile lines at half heights 5, 8 and 4, which the mirror turns into
    // full heights of 10, 16 and 8.
    Draw_L(-3.0001f, 245, 132, 0, 1, 6);

    // A link round two circles and a plate round two pins and a corner.
    row(1, 0, 0, 6), row(2, 35, 0, 4);
    Draw_R(1.9001f, 190, 112, 10, 1, 2);
    row(1, 0, 0, 5), row(2, 20, -12, 3), row(3, 40, 0, 5);
    fw::V_(1, 0) = 1, fw::V_(3, 0) = 1;
    Draw_R(1.0901f, 235, 118, 0, 1, 3);
}

void filletedPolygons() {
    caption(215, 100, "Draw_C closed / open");
    // The rows are filled again on both passes, so the open figure does not depend on what the
    // first call left in V_. Row 5 has radius 0 and stays sharp.
    for (int open = 0; open < 2; ++open) {
        row(1, 0, 0, 2), row(2, 30, 0, 4), row(3, 30, 18, 1), row(4, 12, 18, 6), row(5, 0, 10, 0);
        if (open == 0)
            Draw_C(1.0091f, 215, 65, 0, 1, 5);
        else
            Draw_C(-1.9001f, 255, 62, 15, 1, 5);
    }
}

void labels() {
    caption(5, 100, "gMoji, gLeader, gLeader_R, gLeader_Arrow");
    gMoji(1.9001f, 5, 90, "gMoji red");
    gMoji(-1.0002f, 5, 84, "bold underline");
    gMoji_Size(1.0091f, 5, 77, 12, "Size 12");
    gLeader(1.0001f, 58, 78, 8, "No.1");
    gLeader(2.0001f, 58, 78, 8, "No.2");
    gLeader(3.9001f, 58, 78, 8, "No.3");
    gLeader(4.0091f, 58, 78, 8, "No.4");
    // The circle has the same centre and radius as the leader that follows, so the image shows
    // whether the leader meets the rim.
    Gc(1, 90, 82, 6, 0, 360);
    gLeader_R(1.0001f, 90, 82, 6, 4, "R");
    Gc(1, 80, 64, 1.5f, 0, 360);
    gLeader_R(3.0901f, 80, 64, 1.5f, 4, "R");
    gLeader_Arrow(4, 10, 68, 10, "M8");
}

void arrowsAndVerticalText() {
    caption(5, 45, "gArrow_Bold, gMoji_Tate");
    gArrow_Bold(2.0001f, 10, 20, 90, 1);
    gArrow_Bold(3.9001f, 22, 30, 270, 10);
    gArrow_Bold(-0.0091f, 45, 22, 135, 12);
    gMoji_Tate(70, 10, "Height", 12.5f);
    gMoji_Tate(80, 10, "d1", 0.5f);
}

void dimensions() {
    caption(105, 100, "gSunpo");
    Gi(1, 110, 70, 150, 70);
    gSunpo(1.0001f, 110, 70, 150, 70, 70, -2, "L", 0);
    // Spans of 4 mm, here and below, show the tight case beside the 40 mm one above.
    gSunpo(1.9001f, 110, 70, 114, 70, 70, 2, "a", 1);
    gSunpo(2.0091f, 146, 70, 150, 70, 70, 2, "b", 0);
    Gi(1, 165, 55, 165, 90);
    gSunpo(6.0001f, 165, 90, 165, 55, 175, 0, "H", 0);
    gSunpo(6.0901f, 165, 55, 165, 59, 182, 0, "h", 0);
    gSunpo(7.0091f, 165, 84, 165, 88, 190, 0, "t", 0);
    gSunpo(4.9001f, 110, 30, 140, 45, 5, 30, "", 0);
}

void leverAndMarkers() {
    caption(150, 45, "gLever_Arm");
    // At a scale of 1:4 an arm of 100 takes 25 mm on the page. The offset is added before the
    // division, so the pivot lands at x 680 / 4 = 170.
    Ko = 4, Xoo = 680, Yoo = -30;
    const float x2 = float(100 * fw::CosD(120)), y2 = float(100 * fw::SinD(120));
    gLever_Arm(0.0001f, 0, 0, 20, 100, 0, 10, x2, y2, 10);
    gLever_Arm(0.0001f, 0, 0, 20, x2, y2, 10, 100, 0, 10);
    Gc(1.9001f, 0, 0, 10, 0, 360);
    Gc(1.9001f, 100, 0, 5, 0, 360);
    Gc(1.9001f, x2, y2, 5, 0, 360);
    // Scale and offsets are globals that stay in force until set again, so they go back before the
    // markers are drawn.
    Ko = 1, Xoo = 0, Yoo = 0;
    caption(230, 45, "gAw_Change_Page");
    gAw_Change_Page(-1, 235, 30);
    gAw_Change_Page(1, 235, 20);
}

TEST(DrawingSampleSheet, EveryPrimitiveOnOnePage) {
    // QApplication keeps a reference to argc and uses argv while it lives, so both are declared
    // before it and outlast it.
    int argc = 1;
    char name[] = "drawing_sheet_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    qtfront::setupFonts();

    pm::Page sheet("DrawingSampleSheet", sheetDesign);
    sheet.load();
    sheet.setFontSize(10);
    // The drawing calls take no page argument and draw on the page PubObj points to, so it is set
    // before the first of them.
    fw::PubObj = &sheet;
    linesAndArrows();
    arcs();
    rectanglesAndOutlines();
    filletedPolygons();
    labels();
    arrowsAndVerticalText();
    dimensions();
    leverAndMarkers();

    const std::filesystem::path path = sheetPath();
    ASSERT_TRUE(qtfront::savePng(sheet, QString::fromStdString(path.string()), kDpi));
    const QImage image(QString::fromStdString(path.string()));
    ASSERT_FALSE(image.isNull());
    // Inside the filled red band (100, 136 r 8, 300 to 60 degrees) and the
    // blue disc: solid colour, not stripes.
    const double px = kDpi / 25.4;
    // The point 5 mm right of the centre is at angle 0, inside both the sweep and the radius of 8.
    // It falls on pixel (793, 362).
    EXPECT_EQ(image.pixelColor(int((100 + 5) * px), int((184 - 136) * px)), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(int(150 * px), int((184 - 136) * px)), QColor(0, 0, 255));
    fw::PubObj = nullptr;  // the sheet goes out of scope
}

}  // namespace
