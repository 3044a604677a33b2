/*
 * Supplies three set-ups of one double-link window: a sweep over ratios, a calculation for a given
 * ratio and a search for the smallest one. Each accessor builds its table on the first call and
 * returns a reference to that same object from then on. Row numbers agree up to A2; the
 * given-ratio table puts Lc / R2 in row 4, which moves the minimum link angle to row 5.
 */
#include "fw/variant.h"
#include "paired_arm_window/paired_arm_window.h"

namespace paired_arm_window {

namespace {

// Display text only: the limits in each row do the checking. An A1 of 125 makes the given-ratio
// rows ask, while the sweep's row asks only above 1000.
constexpr const char* kA1Hint = "60～120(deg) 推奨値 = 90";
constexpr const char* kA2Hint = "120～200(deg)";

// Entry 0 is the heading, so entry n goes with commands[n - 1]; the two lists must change in step.
const std::vector<std::string> kSweepMenu{"(ﾒﾆｭ-ﾊﾞｰ)",    "        再入力", "     Sample", "     Sample 2",
                                          "　   Read Me", "　   ｱﾆﾒ-ｼｮﾝ",   "     印刷",   "     終了"};

}  // namespace

const Variant& sweepVariant() {
    static const Variant kSweep{
        .program = {"paired_arm_sweep", fw::kStandardVariant},
        .run = Run::Sweep,
        .rows = {{" R2 従動側 ｱ-ﾑ 半径", "300", "mm", 0, true, 1e30f, 1, 1000},
                 {" A1 駆動側 ｱ-ﾑ 揺動角", "90", "deg", 0, true, 1e30f, 1, 1000, kA1Hint},
                 {" A2 従動側 ｱ-ﾑ 揺動角", "180", "deg", 0, true, 1e30f, 1, 10000, kA2Hint},
                 {" ﾘﾝｸ角 min ", "30", "deg", 0, true, 1e30f, 1, 100, "30～45(deg)  30(deg)以下ではﾉｯｷﾝｸﾞの恐れあり"}},
        .pauseAndWait = true,
        .menu = kSweepMenu,
        .commands = {Command::ReInput, Command::Sample, Command::Sample2, Command::ReadMe, Command::Animation,
                     Command::Print, Command::End},
    };
    return kSweep;
}

// After the unit come the lower refusal limit, whether that limit itself is refused, the upper
// refusal limit, and the range taken without a question. For R2, 9 and 2001 are refused and 1500
// is asked about; 0.8 passes for Lc / R2 because its flag is false.
const Variant& givenVariant() {
    static const Variant kGiven{
        .program = {"paired_arm_fixed", fw::kStandardVariant},
        .run = Run::Given,
        .rows = {{" R2 従動側 ｱ-ﾑ 半径", "300", "mm", 10, false, 2000, -1e30f, 1000},
                 {" A1 駆動側 ｱ-ﾑ 揺動角", "90", "deg", 60, false, 1e30f, -1e30f, 120, kA1Hint},
                 {" A2 従動側 ｱ-ﾑ 揺動角", "170", "deg", 110, false, 220, -1e30f, 200, kA2Hint},
                 {" Lc (ｺﾝﾛｯﾄﾞ長さ) / R2", "1.2", "-", 0.8f, false, 1e30f, -1e30f, 1.5f, "0.9～1.5 が　推奨値 です"},
                 {" ﾘﾝｸ 角 min ", "30", "deg", 30, false, 1e30f, -1e30f, 40,
                  "30～45(deg)  30(deg)以下では ﾉｯｷﾝｸﾞの恐れあり"}},
        .captionLeft = 20.1,
        .valueLeft = 60.3,
        .unitLeft = 83.6,
        .menu = {"(ﾒﾆｭ-ﾊﾞｰ)", "        再入力", "     Sample", "     Sample 2", "　   Read Me", "     印刷",
                 "     終了"},
        .commands = {Command::ReInput, Command::Sample, Command::Sample2, Command::ReadMe, Command::Print,
                     Command::End},
    };
    return kGiven;
}

// Without a read-me or animation entry, Print is item 4 here, against 6 in the sweep.
const Variant& smallestVariant() {
    static const Variant kSmallest{
        .program = {"paired_arm_minimum", fw::kStandardVariant},
        .run = Run::Smallest,
        .rows = {{" R2 従動側 ｱ-ﾑ 半径", "300", "mm", 0, true, 1e30f, 1, 1000},
                 {" A1 駆動側 ｱ-ﾑ 揺動角", "90", "deg", 0, true, 1e30f, 1, 1000, kA1Hint},
                 {" A2 従動側 ｱ-ﾑ 揺動角", "170", "deg", 0, true, 1e30f, 1, 10000, kA2Hint},
                 {" ﾘﾝｸ角 min ", "30", "deg", 0, true, 1e30f, 1, 100, "30～45(deg)  30(deg)以下ではﾉｯｷﾝｸﾞの恐れあり"}},
        .captionLeft = 20.1,
        .valueLeft = 60.3,
        .unitLeft = 79.4,
        .calcLeft = 113.2,
        .menu = {"(ﾒﾆｭ-ﾊﾞｰ)", "        再入力", "     Sample", "     Sample 2", "     印刷", "     終了"},
        .commands = {Command::ReInput, Command::Sample, Command::Sample2, Command::Print, Command::End},
    };
    return kSmallest;
}

}  // namespace paired_arm_window
