#pragma once
#include <string>
#include <vector>

#include "fw/program.h"
#include "pm/page.h"

// The main window of the double-link programs. What the three programs
// differ in (rows, checks, layout, menu, what "計算" runs) is a Variant,
// chosen once before the window loads.
namespace paired_arm_window {

// What the calculation does.
enum class Run {
    Sweep,     // every rod ratio 0.8, 0.85, ..., 1.5 that gives a design, one after another
    Given,     // the design for the ratio of row 4
    Smallest,  // the smallest ratio from 0.8 in steps of 0.0001 up to 1.4
};

// One input row and its checks: refused below rejectBelow (or at or below
// it when rejectAtOrBelow), or above rejectAbove; asked below askBelow or
// above askAbove.
struct Row {
    const char* caption;
    const char* value;  // the default
    const char* unit;
    float rejectBelow = 0;
    bool rejectAtOrBelow = true;
    float rejectAbove = 1e30f;
    float askBelow = -1e30f;
    float askAbove = 1e30f;
    const char* hint = "";  // lblSousa(2) of the row
};

// The menu entries after "(ﾒﾆｭ-ﾊﾞｰ)".
enum class Command { ReInput, Sample, Sample2, ReadMe, Animation, Print, End };

struct Variant {
    fw::Program program;
    Run run = Run::Sweep;
    std::vector<Row> rows;
    double captionLeft = 21.2, valueLeft = 61.4, unitLeft = 80.4;
    double calcLeft = 121.7;
    bool pauseAndWait = false;  // pause button, its label and the display-time frame
    std::vector<std::string> menu;
    std::vector<Command> commands;
};

const Variant& sweepVariant();
const Variant& givenVariant();
const Variant& smallestVariant();

// The variant the window is built with; set before it loads.
void useVariant(const Variant& variant);
const Variant& variant();

extern pm::Page Form1;

// What a row's value gets: taken, asked about, or refused.
enum class Verdict { Accept, Ask, Reject };
Verdict check(int row, float value);

// The window's routines.
void Reset_Duble();
void Calc();
void Sousa(const std::string& key);
void inputRowEnter(int i);
// The values of the rows; false after the message of the first one refused.
bool readRows(std::vector<float>& values);
void menu(int n);

// The read-me page with the shovel and crank examples, its animation, and
// the given-ratio program's short read-me page.
void Read_Me();
void Anime();
void Read_Me_Given();
// The template's placeholder pages the smallest-ratio window carries; no
// menu entry reaches them.
void Read_Me_Placeholder();
void Read_Me_Placeholder_2();

// The root finder the windows carry, on e^x - 3x between x1 and x2.
double carriedRoot(double x1, double x2);

}  // namespace paired_arm_window
