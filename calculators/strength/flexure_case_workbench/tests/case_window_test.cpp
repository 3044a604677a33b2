// The case menu and the textbook case window driven as a user drives them:
// the worked examples, the rows the input check rewrites, the table rows a
// position marks, and the bad input each refused with its message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "case_window.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/text_metrics.h"
#include "pm/user_input.h"
#include "svc/headless.h"
#include "windows.h"

namespace {

namespace fcw = flexure_case_workbench;

class CaseWindow : public ::testing::Test {
protected:
    void SetUp() override { fcw::Form1.load(); }

    pm::Control& form2(std::string_view name, int index = -1) {
        pm::Control* c = fcw::Form2.find(name, index);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    void open(int typ) { pm::user::click(*fcw::Form1.find("optUse", typ)); }
    void enter(std::string_view name, int index, const std::string& text) {
        pm::user::type(form2(name, index), text);
        pm::user::key(form2(name, index), pm::kKeyEnter);
    }
    void enterRows(std::initializer_list<const char*> values) {
        int i = 1;
        for (const char* v : values) enter("txtInp", i++, v);
    }
    std::string lastBox() { return services->boxes.empty() ? "" : services->boxes.back().prompt; }

    svc::ScopedHeadless services;
};

TEST_F(CaseWindow, MenuOpensTheCaseAndReadMeKeepsIt) {
    open(6);
    EXPECT_EQ(fcw::TYP, 6);
    EXPECT_EQ(fw::PubObj, &fcw::Form2);
    EXPECT_TRUE(fcw::Form2.visible());
    EXPECT_EQ(form2("txmInp", 1).text(), " 集中 荷重");
    pm::user::click(form2("mnu_Form2", 1));  // back
    EXPECT_EQ(fw::PubObj, &fcw::Form1);
    for (int i = 1; i <= 26; ++i) EXPECT_EQ(fcw::Form1.find("optUse", i)->value(), 0);
    pm::user::click(*fcw::Form1.find("mnu_Form1", 1));
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "W  = 1000 (kg)"));
    EXPECT_EQ(fcw::TYP, 6);
}

TEST_F(CaseWindow, Case6WorkedExample) {
    open(6);
    pm::user::click(form2("optZ", 1));
    enterRows({"1000", "80", "20", "1000"});
    EXPECT_EQ(fcw::caseState.dmax, -1.24f);
    EXPECT_EQ(fcw::caseState.Mmax, -250.0f);  // as the table's M at X 500
    EXPECT_EQ(fcw::caseState.R1, 500.0f);
    EXPECT_EQ(fcw::caseState.R2, 500.0f);
    EXPECT_EQ(fw::Ri_MAX, 21);
    EXPECT_EQ(fw::R_(21, 1), 1000.0f);
    EXPECT_EQ(fw::R_(11, 4), -1.24f);
    EXPECT_TRUE(page_queries::hasText(fcw::Form2, "R1= 500"));
    EXPECT_TRUE(page_queries::hasText(fcw::Form2, "Ix Zx 指定値"));
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(CaseWindow, InputCheckRewritesRows) {
    open(7);
    pm::user::click(form2("optZ", 1));
    enterRows({"1000", "80", "20", "1000", "300"});
    EXPECT_EQ(form2("txtInp", 5).text(), "     700");
    EXPECT_EQ(fcw::caseState.in.L1, 700);
    pm::user::click(form2("mnu_Form2", 1));
    open(16);
    pm::user::click(form2("optZ", 1));
    enterRows({"500", "-900", "80", "20", "1000"});
    EXPECT_EQ(form2("txtInp", 1).text(), "    -900");
    EXPECT_EQ(form2("txtInp", 2).text(), "     500");
}

// The table rows drawn blue for X: 300 on L = 1000 only its own row, 310
// the rows 300 and 350.
TEST_F(CaseWindow, PositionMarksItsRows) {
    open(6);
    pm::user::click(form2("optZ", 1));
    enterRows({"1000", "80", "20", "1000"});
    auto blueRows = [&] {
        std::string rows;
        for (const auto& p : page_queries::drawn(fcw::Form2, page_queries::Kind::Text))
            if (p.colour == 0xFF0000u && p.x1 < 30 && p.y1 > 80) rows += p.text + ";";
        return rows;
    };
    enter("txtX", -1, "300");
    EXPECT_EQ(blueRows(), " 300 ;");
    EXPECT_EQ(form2("txtRes", 3).text(), "      -0.98");
    form2("txtX").setText("310");
    pm::user::key(form2("txtX"), pm::kKeyEnter);
    EXPECT_EQ(blueRows(), " 300 ; 350 ;");
}

// Ax: the slope from the case's own deflection formula; a case without
// one says so and gives 0.
TEST_F(CaseWindow, AxSaysWhenTheCaseHasNoDeflectionFormula) {
    open(15);
    pm::user::click(form2("optZ", 1));
    enterRows({"1000", "80", "20", "1000", "750"});
    EXPECT_DOUBLE_EQ(fcw::Ax(300), *fcw::ownSlope(15, fcw::caseState.in, 300));
    EXPECT_TRUE(services->boxes.empty());
    pm::user::click(form2("mnu_Form2", 1));
    open(6);
    pm::user::click(form2("optZ", 1));
    enterRows({"1000", "80", "20", "1000"});
    EXPECT_EQ(fcw::Ax(300), 0);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "この TYP の Yの式 がない");
    EXPECT_EQ(services->boxes[0].title, "Private Function Ax");
    EXPECT_EQ(services->boxes[0].style, svc::kOkOnly);
}

// Every value at X fits its box (with the box's 0.8 mm insets), and the
// modulus unit stands after its caption inside the material frame.
TEST_F(CaseWindow, ValuesAndUnitsFitTheirBoxes) {
    open(6);
    pm::user::click(form2("optZ", 1));
    enterRows({"1000", "80", "20", "1000"});
    enter("txtX", -1, "310");
    EXPECT_EQ(form2("txtRes", 4).text(), "      -0.0023");
    for (int i = 1; i <= 5; ++i) {
        for (const char* name : {"txtRes", "txdRes"}) {
            const pm::Control& box = form2(name, i);
            EXPECT_LE(pm::textWidth(box.text(), 9.75) + 1.6, box.width()) << name << "(" << i << ")";
        }
    }
    const pm::Control &caption = form2("lblYM"), &unit = form2("lblYM_Unit"), &frame = form2("fraZ");
    EXPECT_GE(unit.left(), caption.left() + pm::textWidth(caption.text(), 9.75));
    EXPECT_LE(unit.left() + pm::textWidth(unit.text(), unit.font().size), frame.width() - 0.5);
}

TEST_F(CaseWindow, LastRowIsTheLengthEvenWhenTheStepIsInexact) {
    open(10);
    pm::user::click(form2("optZ", 1));
    enterRows({"1000", "80", "20", "999"});
    EXPECT_EQ(fw::Ri_MAX, 21);
    EXPECT_EQ(fw::R_(21, 1), 999.0f);
}

TEST_F(CaseWindow, BadInputIsRefusedWithItsMessage) {
    open(6);
    // No material: the rows wait for it; the calculate command says so.
    enterRows({"1000", "80", "20", "1000"});
    EXPECT_EQ(fw::Ri_MAX, 0);
    fcw::Calc();
    EXPECT_EQ(lastBox(), "材質 を 指定して下さい");

    // A modulus above the range is refused and the one in use stays.
    pm::user::click(form2("optZ", 1));
    EXPECT_EQ(fw::Ri_MAX, 21);
    pm::user::click(form2("optZ", 0));
    enter("txtYM", -1, "25000");
    EXPECT_EQ(lastBox(), "弾性係数 > 21500");
    EXPECT_EQ(form2("txtYM").text(), "");
    EXPECT_EQ(fcw::caseState.E, 21000);

    // A position beyond the beam.
    enter("txtX", -1, "1001");
    EXPECT_EQ(lastBox(), "指定位置 が はり の 外");

    // A zero Ix confirmed with Enter is refused by its row.
    form2("txtInp", 2).setText("");
    enter("txtInp", 2, "0");
    EXPECT_EQ(services->boxes.back().title, "Sub Inp_NG");

    // A zero Zx left in its row without Enter stops the calculation.
    form2("txtInp", 2).setText("      80");
    form2("txtInp", 3).setText("0");
    const std::size_t before = services->boxes.size();
    EXPECT_FALSE(fcw::Calc());
    ASSERT_EQ(services->boxes.size(), before + 1);
    EXPECT_EQ(lastBox(), "Zx = 0 では 計算 出来ません");
    EXPECT_EQ(fw::Ri_MAX, 0);
}


namespace maxima {

constexpr double kE = 21000;  // steel, kgf/mm^2

// One case typed as a user types it: its rows, the figure the window
// showed before maxima were taken by magnitude, the closed form of the
// largest shear (Euler-Bernoulli statics, upward loads negative) and the
// figure shown now (3 significant digits).
struct ShearRow {
    const char* name;
    int typ;
    std::initializer_list<const char*> rows;
    float shownBefore;
    double closedForm;
    float shown;
};

// clang-format off
const ShearRow kShearRows[] = {
    // the overhang's shear, +850 in the table (whose case 8 shear has the
    // other sign), beside the span's W L1 / L2 = -202
    {"case8",  8,  {"-850", "150", "30", "2600", "2100"},         -202.0f, 850.0,                                         850.0f},
    // R2 = w L3 (L1 + L3/2) / L beside R1 = -226
    {"case11", 11, {"-700", "180", "36", "2900", "1500", "1100"}, -226.0f, -0.7 * 1100 * (1500 + 550) / 2900.0,           -544.0f},
    // the span's end shear w L2 / 2 beside the overhang's w L1 = -273
    {"case12", 12, {"-390", "260", "41", "3100", "700"},          -273.0f, -0.39 * (3100 - 2 * 700) / 2.0,                 -332.0f},
    // R2 = W L1^2 (L1 + 3 L2) / L^3 beside R1 = -27.4
    {"case18", 18, {"-980", "210", "44", "3000", "2700"},         -27.4f,  -980.0 * 2700 * 2700 * (2700 + 900) / 27e9,     -953.0f},
    // R2 = 11 W / 16 beside R1 = 5 W / 16
    {"case21", 21, {"-1450", "170", "33", "2300"},                -453.0f, -11 * 1450 / 16.0,                              -997.0f},
    // R2 = W L1 (2 L1^2 + 6 L1 L2 + 3 L2^2) / (2 L^3) beside R1 = -4.31
    {"case22", 22, {"-880", "150", "28", "2600", "2450"},         -4.31f,
     -880.0 * 2450 * (2.0 * 2450 * 2450 + 6.0 * 2450 * 150 + 3.0 * 150 * 150) / (2 * 2600.0 * 2600 * 2600),               -876.0f},
    // R2 = 5 w L / 8 beside R1 = 3 w L / 8
    {"case23", 23, {"-410", "220", "45", "2900"},                 -446.0f, -0.41 * 2900 * 5 / 8,                            -743.0f},
};
// clang-format on

void PrintTo(const ShearRow& row, std::ostream* os) { *os << row.name; }

class ShearMaximum : public CaseWindow, public ::testing::WithParamInterface<ShearRow> {};

TEST_P(ShearMaximum, IsTheLargestInMagnitudeWithItsSign) {
    const ShearRow& row = GetParam();
    open(row.typ);
    pm::user::click(form2("optZ", 1));
    enterRows(row.rows);
    EXPECT_NEAR(fcw::caseState.exact.Fmax, row.closedForm, 1e-9 * std::fabs(row.closedForm));
    EXPECT_EQ(fcw::caseState.Fmax, row.shown);
    EXPECT_NE(fcw::caseState.Fmax, row.shownBefore);
    // No row of the window's own table goes beyond it.
    float largest = 0;
    for (int n = 1; n <= fw::Ri_MAX; ++n) largest = std::max(largest, std::fabs(fw::R_(n, 2)));
    EXPECT_LE(largest, std::fabs(row.closedForm) * (1 + 1e-6));
}

INSTANTIATE_TEST_SUITE_P(UpwardLoads, ShearMaximum, ::testing::ValuesIn(kShearRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Case 11, w over L3 from L1 on a simply supported span L, by Macaulay's
// method (upward deflection positive, downward load positive):
// EI y'' = M (sagging positive), so
// EI y = R1 x^3/6 - w <x-L1>^4/24 + w <x-L1-L3>^4/24 + C x, y(L) = 0.
double case11Deflection(double w, double Ix, double L, double L1, double L3, double x) {
    const double R1 = w * L3 * (L - L1 - L3 / 2) / L;
    auto raw = [&](double s) {
        const double a = std::max(s - L1, 0.0), b = std::max(s - L1 - L3, 0.0);
        return R1 * s * s * s / 6 - w * (a * a * a * a - b * b * b * b) / 24;
    };
    return (raw(x) - raw(L) * x / L) / (kE * Ix * 1e4);
}

// Its slope: EI y' = R1 x^2/2 - w <x-L1>^3/6 + w <x-L1-L3>^3/6 + C.
double case11Slope(double w, double Ix, double L, double L1, double L3, double x) {
    const double R1 = w * L3 * (L - L1 - L3 / 2) / L;
    auto raw = [&](double s, int power) {
        const double a = std::max(s - L1, 0.0), b = std::max(s - L1 - L3, 0.0);
        return power == 4 ? R1 * s * s * s / 6 - w * (a * a * a * a - b * b * b * b) / 24
                          : R1 * s * s / 2 - w * (a * a * a - b * b * b) / 6;
    };
    return (raw(x, 3) - raw(L, 4) / L) / (kE * Ix * 1e4);
}

// A maximum of a case typed as a user types it: the quantity, the X where
// the table's column has it largest, its closed form there in the table's
// sign (statics and Euler-Bernoulli; a moment positive when the top of the
// beam is stretched) and the figure shown, whose sign was the other one.
struct SignedRow {
    const char* name;
    int typ;
    std::initializer_list<const char*> rows;
    char quantity;  // 'F' kgf, 'M' kgf*m, 'i' rad
    double X;
    double closedForm;
    float shown;
};

// clang-format off
const SignedRow kSignedRows[] = {
    // the upward load lifts the span, which comes down to the right support
    {"case11Slope",  11, {"-700", "180", "36", "2900", "1500", "1100"}, 'i', 2900,
     case11Slope(-0.7, 180, 2900, 1500, 1100, 2900),                     -.0094f},
    // an upward load on the overhangs compresses the top at the supports: w L1^2 / 2
    {"case12Moment", 12, {"-390", "260", "41", "3100", "700"},          'M', 700, -0.39 * 700 * 700 / 2 / 1000, -95.6f},
    // the end moment M1 itself
    {"case16Moment", 16, {"-600", "590", "150", "30", "2400"},           'M', 0, -600,                            -600.0f},
    // the fixed end nearer the load hogs: W L1^2 L2 / L^2
    {"case18Moment", 18, {"980", "210", "44", "3000", "2700"},           'M', 3000,
     980.0 * 2700 * 2700 * 300 / (3000.0 * 3000) / 1000,                                                           238.0f},
    // the overhang's shear, -W in the table's sign
    {"case8Shear",   8,  {"850", "150", "30", "2600", "2100"},           'F', 0, -850,                            -850.0f},
    // left of the load the shear is -R1, R1 = w L3 (L2 + L3/2) / L
    {"case11Shear",  11, {"700", "180", "36", "2900", "300", "1100"},    'F', 0,
     -0.7 * 1100 * (2900 - 300 - 550) / 2900.0,                                                                    -544.0f},
};
// clang-format on

void PrintTo(const SignedRow& row, std::ostream* os) { *os << row.name; }

class SignedMaximum : public CaseWindow, public ::testing::WithParamInterface<SignedRow> {};

TEST_P(SignedMaximum, HasTheSignOfItsColumnWhereLargest) {
    const SignedRow& row = GetParam();
    open(row.typ);
    pm::user::click(form2("optZ", 1));
    enterRows(row.rows);
    const fcw::CaseWindowState& s = fcw::caseState;
    const fcw::PointValues at = fcw::caseAt(row.typ, s.in, row.X);
    struct {
        double exact, column;
        float shown;
    } q{};
    switch (row.quantity) {
        case 'F': q = {s.exact.Fmax, at.F, s.Fmax}; break;
        case 'M': q = {s.exact.Mmax / 1000, at.M / 1000, s.Mmax}; break;
        default: q = {s.exact.imax, at.i, s.imax}; break;
    }
    EXPECT_NEAR(q.exact, row.closedForm, 1e-4 * std::fabs(row.closedForm));
    EXPECT_NEAR(q.column, row.closedForm, 1e-4 * std::fabs(row.closedForm));
    EXPECT_EQ(q.shown, row.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, SignedMaximum, ::testing::ValuesIn(kSignedRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The upward load of case 11 lifts the beam: the largest deflection is
// +7.69 mm (shown 0 before); a downward load shows the same downward.
TEST_F(CaseWindow, Case11DeflectionIsTheLargestWithItsSign) {
    struct Row {
        const char* load;
        float shownBefore, shown;
    };
    for (const Row& row : {Row{"-700", 0.0f, 7.69f}, Row{"700", -7.68f, -7.69f}}) {
        SCOPED_TRACE(row.load);
        open(11);
        pm::user::click(form2("optZ", 1));
        enterRows({row.load, "180", "36", "2900", "1500", "1100"});
        double peak = 0;
        for (int k = 0; k <= 290000; ++k) {
            const double y = case11Deflection(std::atof(row.load) / 1000, 180, 2900, 1500, 1100, k / 100.0);
            if (std::fabs(y) > std::fabs(peak)) peak = y;
        }
        EXPECT_NEAR(fcw::caseState.exact.dmax, peak, 1e-6 * std::fabs(peak));
        EXPECT_EQ(fcw::caseState.dmax, row.shown);
        EXPECT_NE(fcw::caseState.dmax, row.shownBefore);
        pm::user::click(form2("mnu_Form2", 1));
    }
}

// Case 16, end moments M1 and M2 on a simply supported span: slope
// i(t) = L (2 M1 + M2 - 6 M1 t + 3 (M1 - M2) t^2) / (6 EI), t = x / L, whose
// largest magnitude here is at the end of M1; deflection
// y(t) = L^2 t (2 M1 + M2 - 3 M1 t + (M1 - M2) t^2) / (6 EI), extreme where
// i = 0: t = (6 M1 - sqrt(36 M1^2 - 12 (M1 - M2)(2 M1 + M2))) / (6 (M1 - M2)).
struct EndMomentRow {
    const char* name;
    std::initializer_list<const char*> rows;  // M1, M2 (kgf*m), Ix, Zx, L
    double M1, M2, Ix, L;
    float iBefore, dBefore;  // shown before: i from 2|M1| + |M2|, y between L/4 and 3L/4
    float iShown, dShown;
};

// clang-format off
const EndMomentRow kEndMomentRows[] = {
    {"opposite",     {"800", "-300", "150", "30", "2400"},   800,  -300, 150, 2400, .0241f, 6.34f, .0165f, 6.35f},
    {"antisymmetric", {"1000", "-1000", "200", "100", "1000"}, 1000, -1000, 200, 1000, .0119f, .37f,  .004f,  .38f},
    {"sameSign",     {"1000", "900", "80", "20", "1000"},     1000,  900,  80,  1000, .0288f, 7.07f, .0288f, 7.07f},
};
// clang-format on

void PrintTo(const EndMomentRow& row, std::ostream* os) { *os << row.name; }

class EndMoments : public CaseWindow, public ::testing::WithParamInterface<EndMomentRow> {};

TEST_P(EndMoments, MaximaOverTheWholeSpan) {
    const EndMomentRow& row = GetParam();
    open(16);
    pm::user::click(form2("optZ", 1));
    enterRows(row.rows);
    const double M1 = row.M1 * 1000, M2 = row.M2 * 1000, L = row.L, EI = kE * row.Ix * 1e4;
    const double iClosed = L * (2 * M1 + M2) / (6 * EI);
    const double t = (6 * M1 - std::sqrt(36 * M1 * M1 - 12 * (M1 - M2) * (2 * M1 + M2))) / (6 * (M1 - M2));
    const double dClosed = L * L * t * (2 * M1 + M2 - 3 * M1 * t + (M1 - M2) * t * t) / (6 * EI);
    EXPECT_NEAR(fcw::caseState.exact.imax, iClosed, 1e-9 * std::fabs(iClosed));
    EXPECT_NEAR(fcw::caseState.exact.dmax, dClosed, 1e-9 * std::fabs(dClosed));
    EXPECT_EQ(fcw::caseState.imax, row.iShown);
    EXPECT_EQ(fcw::caseState.dmax, row.dShown);
}

INSTANTIATE_TEST_SUITE_P(Case16, EndMoments, ::testing::ValuesIn(kEndMomentRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace maxima

}  // namespace
