#pragma once
#include <array>
#include <string>

#include "fw/program.h"
#include "pm/page.h"
#include "torsion/edition.h"

// The torque-diameter chart: on log-log axes, the solid round shaft
// diameter a torque needs for two allowable shear stresses and for the
// allowable twists 0.25, 0.5, 1, 2 and 3 deg/m, over the torque range
// typed on the main window; and the page of torsion formulas. One program
// in two unit editions, which differ only in the values below.
namespace torque_chart {

struct ChartEdition {
    const torsion::Edition* library;
    const char* units;                    // caption suffix after "材料力学"
    const char* torqueUnit;               // unit box of both rows
    std::array<const char*, 2> defaults;  // Tmin, Tmax design texts
    std::array<float, 2> stresses;        // allowable shear stresses S1, S2
    const char* stressUnit;               // after the stress in its label
    const char* xTitle;
    std::array<float, 2> stressLabelTorques;
    std::array<float, 5> twistLabelTorques;  // 0.25, 0.5, 1, 2, 3 deg/m
    const char* note;                        // unit note at the top of the chart
    float noteX;
    double noteSize;
};

inline constexpr ChartEdition kGravitationalChart{
    .library = &torsion::kGravitational,
    .units = "( 重力 単位 )",
    .torqueUnit = "kgf*m",
    .defaults = {"1", "1000"},
    .stresses = {5, 10},
    .stressUnit = " (kgf/mm^2)",
    .xTitle = "トルク (kgf*m)",
    .stressLabelTorques = {23, 18},
    .twistLabelTorques = {290, 190, 135, 85, 45},
    .note = "(重力単位)",
    .noteX = 151,
    .noteSize = 11,
};

inline constexpr ChartEdition kMetricChart{
    .library = &torsion::kSI,
    .units = "( SI 単位 )",
    .torqueUnit = "N*m",
    .defaults = {"10", "10000"},
    .stresses = {50, 100},
    .stressUnit = " (N/mm^2)",
    .xTitle = "トルク (N*m)",
    .stressLabelTorques = {230, 180},
    .twistLabelTorques = {2900, 1900, 1350, 850, 450},
    .note = "( SI 単位 )",
    .noteX = 161,
    .noteSize = 10,
};

// The main window: two torque rows, "ｸﾞﾗﾌ 作成" and the menu.
extern pm::Page Form1;

// The main window of this program in this edition (before it is loaded).
pm::Page& window(const fw::Program& program, const ChartEdition& edition);
// The edition in use.
const ChartEdition& edition();

// The diameter axis of a torque range: from the least of the larger
// stress's diameter at tmin and the 0.25 deg/m diameters at both ends, to
// the 0.25 deg/m diameter at tmax (mm); widened where another line of the
// chart leaves that range.
struct DiameterRange {
    float yMin, yMax;
};
DiameterRange diameterRange(const ChartEdition& e, float tmin, float tmax);

// The chart on Form2 from the two rows; a range that is not increasing
// (or a row not positive) is refused with its message and no chart.
void Torque_Chart();
// The formulas on the read-me page.
void Formula_Page();

void Restart_Input();
void Inp_Chk_Next();
void inputRowEnter(int i);
void Sousa(const std::string& key);
void menu(int n);

}  // namespace torque_chart
