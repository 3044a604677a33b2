#pragma once
#include <functional>

// The stepwise selection of two deep-groove ball bearings for a shaft with
// a resultant radial load F at xF and an axial load: from the smallest rows
// the minimum bores allow, the bearing with the shorter life is enlarged one
// row at a time until the shorter life reaches the requirement.
namespace ball {

// Modes of the selection.
inline constexpr int kSameSeries = 1;     // "同じ": series 63, 62, 60 (or 69, 68) side by side
inline constexpr int kSeriesPerSide = 2;  // "指定する": Keiretu_1 left, Keiretu_2 right
inline constexpr int kAllSeries = 3;      // "おまかせ": every series by outer diameter

// One pair the selection computed, reported as soon as its table is filled
// (Lh_1, Lh_2, Lh_Min, Fr_1, Fr_2 and O_ as fillPairTable leaves them).
struct PairStep {
    int series = 0;  // mode 1: the series being worked through; else 0
    int step = 0;    // 1 for the first pair of a series (or of the search)
    int No_1 = 0, No_2 = 0;
    bool found = false;  // this pair reaches the required life
};
using StepReport = std::function<void(const PairStep&)>;

// Outcome of a selection.
enum class Selection {
    Refused,    // an argument was reported; nothing computed
    Found,      // modes 2, 3: the pair is in the working tables and O_
    Exhausted,  // modes 2, 3: the rows ran out (reported with No_1, No_2)
    Compared,   // mode 1: the comparison table is in O_ (a series whose rows
                // ran out was reported and left its columns empty)
};

// The selection itself, a pure solver: it reports each pair to `report`,
// passes no window events and never waits (a window waits Disp_Time in its
// report). Mode, mounting distance L_Set from the left bearing's outer face
// to the right one's, F at xF from the left outer face, Fa (times Ef on the
// left bearing), speed N, required life, load factor Ef, minimum static
// safety Efo (checked only), minimum bores Ds_1, Ds_2 (0 none). Sets
// Lh_Disp and Tbl_Y by mode. Mode 1 leaves the comparison table of its
// series in O_ with its print styles; modes 2 and 3 the chosen pair.
Selection selectPair(int Mode, float L_Set, float F, float xF, float Fa, float N, float Lh_Req, float Ef, float Efo,
                     float Ds_1, float Ds_2, const StepReport& report = {});

// Mode 1's comparison table printed at (Tbl_X, Tbl_Y) with its series titles.
void printSeriesComparison();

// The window's routine: selectPair, then in mode 1 the comparison printed.
Selection cBeaBa_2(int Mode, float L_Set, float F, float xF, float Fa, float N, float Lh_Req, float Ef, float Efo,
                   float Ds_1, float Ds_2, const StepReport& report = {});

}  // namespace ball
