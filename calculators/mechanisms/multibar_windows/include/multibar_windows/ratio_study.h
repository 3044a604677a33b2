#pragma once
#include <string_view>

#include "fw/program.h"
#include "pm/page.h"

// The ratio study of the multi-bar linkage's last loop: seven lengths as
// ratios of cC5 and the driving range, each swept from a minimum over a
// span in fixed steps; every combination drives C-(5) through its range,
// one position drawn at a time. Two programs build this window, each with
// its own edition.
namespace multibar_ratio {

// What the two builds differ in.
struct Edition {
    fw::Program program;
    // The header box "今の条件" over the column of current values.
    bool currentValuesHeader = false;
    // How far right the column headers "Min", "Def", "Step" stand (mm).
    double headerShift = 0;
};

// Sets the edition the window starts as; the program's main calls it
// before the window loads.
void useEdition(const Edition& edition);
const Edition& edition();

// The main window.
extern pm::Page Form1;

inline constexpr int kRows = 28;

// Reset: no calculation yet, the adopt controls hidden, the rows emptied,
// the focus in row 1; the page, the current values and the timing boxes
// stay.
void Reset_Multi();
// Enter in row i.
void inputRowEnter(int i);
// The study: every combination of the sweeps, each driven through its
// range; runs until the last combination or until a command abandons it.
void Multi_Study();
// Division option k (1..7) and interval option k (1..7).
void optStep_Click(int k);
void optKankaku_Click(int k);
void menu(int n);
void Sousa(const std::string& key);

// Positions drawn by the running study (tests and the replay's view).
extern long Positions_Drawn;

}  // namespace multibar_ratio
