#pragma once
#include <array>

#include "beam_layout.h"
#include "fw/table.h"

// What sets the four solvers apart (two supports or cantilever, SI or
// gravitational units): their entry checks with their messages, the
// modulus rule, the moment-of-inertia defaults, which load rows count, the
// moment sign of the tables, the rounding of row 0, whether Shear_ is
// theirs and whether they find the extremes. One implementation serves all
// four (solver.h).
namespace beam_core {

// The entry checks, run in the edition's order; a failed one ends the call
// before anything is cleared.
enum class Check {
    Modulus,    // round and default YM; above the limit refused or the program ends
    LoadCount,  // "Ei_max = 0"
    Length,     // "U24 = " / "U45 = " and the length
    Inertia,    // the main segment's moment of inertia 0
    AllZero,    // every load row, own weight included, 0
    TypReport,  // each loaded row of a kind outside 1..3 reported; the call goes on
};

struct ModulusRule {
    int digits;     // significant digits it is rounded to (0: not rounded)
    bool onlyZero;  // only 0 is replaced ...
    float below;    // ... otherwise every value below this
    float replacement;
    float limit;     // above it the modulus is refused (0: no limit)
    bool limitEnds;  // the program ends after the message instead
};

// Row 0 cells rounded to 3 significant digits after the totals.
struct RowZeroRounding {
    bool shear, moment, deflection, slope, reaction;
    int lastColumn;
};

struct Edition {
    Shape shape;
    const char* title;         // message title, "Sub Beam_15_SI"
    const char* modulusTitle;  // title of the modulus message
    std::array<Check, 5> checks;
    int checkCount;
    ModulusRule modulus;
    const char* inertiaName;        // "Ix24", " Ix45", ...
    bool mainInertiaFromIx;         // a zero main segment value takes Ix
    bool segmentDefaultOnlyZero;    // a zero overhang value takes the span's ...
    float segmentDefaultBelow;      // ... otherwise every value below this
    const char* typReportPrefix;    // "Typ   E_(" or "E_(" (null: no report)
    const char* unknownTypMessage;  // a row of no kind ends the call with it once the tables are
                                    // cleared (null: such rows are skipped)
    int firstLoadRow;               // 0: row 0 is the own weight over the whole beam
    bool capsLoadCount;             // Ei_MAX above 30 written back as 30
    double momentSign;              // -1: moments stored hogging positive
    bool fillsShear;                // Shear_ cleared and written
    RowZeroRounding rowZero;
    bool findsExtremes;  // Moment_max and Defl_max from the true extremes
};

// The model globals of one unit system.
struct Model {
    float& YM;
    float& U12;
    float& U24;
    float& U45;
    float* U15;       // written by a two-support solver that has it
    const float* Ix;  // the default of the main segment, where the edition takes it
    float& Ix12;
    float& Ix24;
    float& Ix45;
    fw::Table2<float>& Shear_;
    fw::Table2<float>& Moment_;
    fw::Table2<float>& Defl_;
    fw::Table2<float>& Slope_;
    fw::Table2<float>& React_;
    float* Moment_max;
    float* Defl_max;
};

}  // namespace beam_core
