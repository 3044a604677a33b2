#pragma once
#include <array>
#include <string>
#include <vector>

#include "fw/program.h"
#include "pm/page.h"

// The omega-method strut chart: for every size of a section family, the
// allowable axial load of the section used as a column against the column
// length, on log-log axes, for the end condition chosen; with the figure of
// the five buckled shapes and two reference pages. One window design serves
// every family; what differs is a StrutParams.
namespace strut_chart {

// Where the sizes come from.
enum class Family {
    SquarePipe,  // every square pipe of the catalog
    FlatBar,     // the catalog flat bars of the chosen thickness
    RoundPipe,   // the pipes of the chosen series (SGP, Sch 80, Sch 160)
    RoundBar,    // solid round bars by diameter, D min .. D max
};

// One input row: caption, design text (its default) and unit; a value of 0
// or below is refused, one outside [usualMin, usualMax] asks for
// confirmation.
struct InputRow {
    const char* caption;
    const char* value;
    float usualMin;
    float usualMax;
};

struct Place {
    double x = 0, y = 0;
};

// A remark label: its text (empty: set by the calculation), place, colour
// index and size (negative: underlined).
struct Remark {
    const char* text;
    Place at;
    int colour;
    double size = 9.75;
};

// The column lengths of every curve: from L min to L max in `steps` equal
// steps (L min 100 unless minRow names the input row that holds it; L max
// from maxRow), or, with a fixed step, from 100 by `step` up to `end` (the
// length axis then ends at the last length kept).
struct Sweep {
    int steps = 100;
    int minRow = 0;
    int maxRow = 1;
    float step = 0;
    float end = 0;
};

// How a curve is drawn and labelled.
enum class Pens {
    ByRow,       // by curve number mod 4: red, green, blue, black, width 2
    ByDiameter,  // multiples of 10 red with a label, of 5 green, others thin blue
};

struct CurveLabel {
    float code;
    float leader;
    float angle;
    double fontSize;  // 0: the page font
};

// The window of one program.
struct StrutParams {
    fw::Program program;
    Family family;
    std::vector<InputRow> rows;  // rows 1..; empty: no input table
    // Input table: left of the caption, value and unit columns, their widths,
    // the header's top and the tops of the rows.
    std::array<double, 3> columnLefts{73.0, 86.8, 105.8};
    std::array<double, 3> columnWidths{14.0, 19.3, 9.8};
    double headerTop = 9.5;
    std::vector<double> rowTops{14.8};
    Place endConditionFrame{26.5, 7.4};
    std::array<Remark, 6> remarks;
    // Remarks hidden while printing.
    std::array<int, 2> printHidden{4, 5};
    // Remark that shows the end factor after a calculation (-1: none).
    int factorRemark = 2;
    // Left of the three columns of the size list; empty: the list stays where
    // the framework lays it out, or (noSizeList) is not used.
    std::vector<double> sizeListLefts{};
    bool noSizeList = false;
    Sweep sweep{};
    // The slenderness at which a curve ends.
    float lambdaLimit = 200;
    Pens pens = Pens::ByRow;
    CurveLabel label{0.0001f, 2, 60, 8};
    // Page frame of the graph: x from, x to, foot, height.
    std::array<float, 4> graphFrame{5, 170, 0, 140};
};

// The design of a program's Form1 on these parameters, with its handlers.
// The parameters must live as long as the program.
void design(pm::Page& form, const StrutParams& params);

// The window's routines, on the window last loaded.
void Inp_Clear();
void Calc();
void Sousa(const std::string& key);
void CHECK_INPUT();
void menu(int n);
// Enter in input row i.
void inputStep(int i);
// The reference panel of the reset window, the two reference pages.
void Ref_Panel();
void Zakutsu_Page();
void Omega_Page();

// Number of curves the last calculation drew, and each curve's label text
// (empty for a size without a curve).
int curveCount();
const std::vector<std::string>& curveLabels();

}  // namespace strut_chart
