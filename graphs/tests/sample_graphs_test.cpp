// Sample sheets of the three axes kinds on the graph page, rendered to
// PNG for review: $SUITE_BIN_DIR/artifacts/graph_*.png.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cmath>
#include <string>

#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "graphs/axes_state.h"
#include "graphs/curves.h"
#include "graphs/graph_pages.h"
#include "graphs/linear_axes.h"
#include "graphs/loglog_axes.h"
#include "graphs/markers.h"
#include "graphs/semilog_axes.h"
#include "pm/user_input.h"
#include "qt_test_app.h"
#include "render.h"
#include "svc/headless.h"

namespace {

using graphs::Form_Grid;

// An unset or empty variable falls back to the temporary directory. The result of mkpath is not
// looked at, so a directory that can't be made shows up only when save fails.
QString artifactsDir() {
    QString bin = qEnvironmentVariable("SUITE_BIN_DIR");
    QDir dir(bin.isEmpty() ? QDir::tempPath() : bin);
    dir.mkpath("artifacts");
    return dir.filePath("artifacts");
}

// Each test draws axes, curve, markers and notes, fills the value table, sets the formula's
// coefficients in R_, reads out one X and saves the page. Only the saved picture is checked; what
// it looks like is left to the eye.
class SampleGraphs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qt_test::ensureApp(); }
    void SetUp() override {
        fw::Pro_Name = "least_squares_fitter";
        fw::Pro_Date = "2026/12/01";
        fw::PubObj = &Form_Grid;
        Form_Grid.show();
    }

    // The value table: a heading, then X and Y of each row.
    void valueTable(const char* heading, int rows) {
        // The labels form one array: 0 is the heading, 1..30 hold X and 61..90 hold Y, so row 30
        // uses labels 30 and 90. Rows past 30 are left out.
        Form_Grid.find(fw::names::lblOOF, 0)->setText(heading);
        for (int i = 1; i <= rows && i <= 30; ++i) {
            Form_Grid.find(fw::names::lblOOF, i)->setText(fw::NumText(fw::V_(i, 1)));
            Form_Grid.find(fw::names::lblOOF, i + 60)->setText(fw::NumText(fw::V_(i, 2)));
        }
    }
    // Goes through the box as a user would, so whatever the page does on Enter runs too. R_ has to
    // be filled before this.
    void readOut(const std::string& x) {
        pm::Control& box = *Form_Grid.find(fw::names::txtInp, 1);
        pm::user::click(box);
        pm::user::type(box, x);
        pm::user::key(box, pm::kKeyEnter);
    }
    // A failed ASSERT leaves only this helper, not the calling test, so keep it the last step.
    // Loading the file again proves that a readable picture was written.
    void save(const char* name) {
        const QString path = QDir(artifactsDir()).filePath(name);
        ASSERT_TRUE(qtfront::savePng(Form_Grid, path));
        const QImage image(path);
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(image.width(), 1000);
    }

    svc::ScopedHeadless services;
};

TEST_F(SampleGraphs, Linear) {
    graphs::Grid_1(0, 10, 0, 110, "荷重 P (kgf)", "たわみ δ (mm)");
    // Row 0 of the Y column holds the number of rows that follow.
    fw::V_(0, 2) = 11;
    for (int i = 1; i <= 11; ++i) {
        const float x = static_cast<float>(i - 1);
        fw::V_(i, 1) = x;
        fw::V_(i, 2) = x * x + 3;
    }
    graphs::Grid_D_Line_V(.9001f, 1, 2);
    for (int i = 1; i <= 11; i += 2) graphs::Grid_D_Ten(.009f, fw::V_(i, 1), fw::V_(i, 2), 1);
    // The note points at the curve itself: 8^2 + 3 = 67.
    graphs::Grid_D_M(8, 67, 8, 120, "Y = X^2 + 3");
    graphs::Grid_D_Line(.0702f, 0, 100, 10, 100);
    graphs::Grid_D_M(2, 100, 6, 60, "許容値");
    valueTable("X     Y", 11);
    fw::R_(0, 0) = 12;
    // Factor and constant of the curve above, 1 X^2 + 3; at 6.5 the formula gives 45.25.
    fw::R_(2, 4) = 1;
    fw::R_(2, 6) = 3;
    readOut("6.5");
    save("graph_linear.png");
}

TEST_F(SampleGraphs, SemiLogarithmic) {
    graphs::Grid_DL_1(0, 10, 1, 1000, "時間 t (h)", "回数 N");
    fw::V_(0, 2) = 21;
    for (int i = 1; i <= 21; ++i) {
        const float x = 0.5f * (i - 1);
        fw::V_(i, 1) = x;
        // Runs from 2 to 2 e^6, about 807, and so stays within the axis of 1..1000.
        fw::V_(i, 2) = 2 * std::exp(0.6f * x);
    }
    graphs::Grid_DL_Line_V(.9001f, 1, 2);
    graphs::Grid_DL_Line(.009f, 0, 5, 10, 500);
    // Sits on the line just drawn: halfway along a logarithmic axis between 5 and 500 is their
    // geometric mean, 50.
    graphs::Grid_DL_Ten(.009f, 5, 50, 1.5);
    graphs::Grid_DL_M(9, 2 * std::exp(5.4f), 8, -120, "N = 2 e^(0.6 t)");
    valueTable("t     N", 21);
    fw::R_(0, 0) = 23;
    fw::R_(3, 1) = 2;
    fw::R_(3, 2) = 0.6f;
    readOut("7");
    save("graph_semilog.png");
}

TEST_F(SampleGraphs, LogLog) {
    graphs::Grid_LL_1(1, 1000, 1, 100, "回転数 n (rpm)", "寿命 L (h)");
    fw::E_(0, 0) = 10;
    for (int i = 1; i <= 10; ++i) {
        // Doubling X from 1 to 512 spaces the points evenly on the logarithmic axis.
        const float x = std::pow(2.0f, static_cast<float>(i - 1));
        fw::E_(i, 1) = x;
        fw::E_(i, 2) = 2 * std::sqrt(x);
        // The curve is drawn from E_, but valueTable reads V_, so both need the rows.
        fw::V_(i, 1) = x;
        fw::V_(i, 2) = fw::E_(i, 2);
    }
    graphs::Grid_LL_Line_E(.9001f);
    for (int i = 1; i <= 10; ++i) graphs::Grid_LL_Ten(.009f, fw::E_(i, 1), fw::E_(i, 2), 1);
    graphs::Grid_LL_Line(.0702f, 1, 80, 1000, 8);
    graphs::Grid_LL_M_Typ(.0092f, 300, 2 * std::sqrt(300.0f), 8, 120, "L = 2 n^0.5");
    valueTable("n     L", 10);
    fw::R_(0, 0) = 21;
    fw::R_(1, 1) = 2;
    fw::R_(1, 2) = 0.5f;
    readOut("50");
    save("graph_loglog.png");
}

}  // namespace
