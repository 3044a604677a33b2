/*
 * Picks from the ball screw catalog the rows that carry a load for a required number of
 * reciprocations, and leaves them as a table in the shared fw::R_ and fw::R_Txt. Arguments are
 * checked before anything is written. Each row then passes a static rating test and a life test
 * before its buckling length is solved, and the finished table is sorted and only then rounded.
 * The catalog must already be loaded into Bsc_.
 */
#include "ball_screws/candidate_table.h"

#include <cmath>
#include <string>

#include "ball_screws/buckling.h"
#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/sorting.h"
#include "fw/tables.h"
#include "linear_motion/ball_screw_catalog.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace ball_screws {

int16_t BSc_Found = 0;

namespace {

using linear_motion::Bsc_;
using linear_motion::Bsc_Name;

constexpr int kColumns = 20;
const std::string kTitle = "Sub c_Bsc_Mkr";

void clearState() { BSc_Found = 0; }
RESETS_ENTRY("ball_screws", resets::Layer::Modules, &clearState);

// A catalog rating in kN as kgf.
float kgf(float kN) { return fw::Pround_Sig(1000.0 * kN / 9.8, 3); }

// The first refused argument, with its box; true when all are taken.
bool argumentsTaken(float Typ, float Kf, float F, float S, float T, float N) {
    // Bsc_(0, 0) is the catalog's row count, so anything not above 0 means there are no rows to
    // search.
    if (!(Bsc_(0, 0) > 0)) {
        svc::services().msgBox("d_Mkr_BSc が 連結されていない", svc::kOkOnly, kTitle);
        return false;
    }
    if (Typ != 1 && Typ != 2 && Typ != 3 && Typ != 4) {
        svc::services().msgBox("支持 ﾀｲﾌﾟ は 1,2,3,4 の何れかです\r\rnow 支持 ﾀｲﾌﾟ = " + fw::NumText(Typ), svc::kOkOnly,
                               "");
        return false;
    }
    struct Check {
        const char* name;
        float value;
    };
    const Check checks[] = {{"荷重係数", Kf}, {"軸荷重", F}, {"ｽﾄﾛｰｸ", S}, {"所要 往復回数", N}};
    for (const Check& c : checks) {
        // Written as a negated >= so that NaN is refused too; infinity needs the second test.
        if (!(c.value >= 1) || !std::isfinite(c.value)) {
            fw::Msg_1(c.name, c.value, kTitle);
            return false;
        }
    }
    if (!(T > 0) || !std::isfinite(T)) {
        fw::Msg_1("片道時間", T, kTitle);
        return false;
    }
    return true;
}

}  // namespace

bool c_Bsc_Mkr(float Typ, float Kf, float F, float S, float T, float N) {
    if (!argumentsTaken(Typ, Kf, F, S, T, N)) return false;
    const int rows = static_cast<int>(Bsc_(0, 0));
    int i = 0;
    bool unsettled = false;  // one box for the whole table, not one per row
    for (int j = 1; j <= rows; ++j) {
        const float Ph = Bsc_(j, 3);
        const float Ca = kgf(Bsc_(j, 4));
        const float C0a = kgf(Bsc_(j, 5));
        if (F > C0a) continue;
        // Life in revolutions: Ca 1000, Kf 1.2 and F 100 give (1000 / 120)^3 * 1e6 = 5.787e8.
        const float L = fw::CSng(std::pow(static_cast<double>(Ca) / (static_cast<double>(Kf) * F), 3) * 1e6);
        // Stroke 500 mm, lead 5 mm and 10 s give 10 rev/s, 600 rpm. The life in hours below
        // divides by this rounded speed.
        const float n = fw::Pround_Sig(S / (static_cast<double>(Ph) * T) * 60, 3);
        const float Ls = fw::CSng(static_cast<double>(L) * Ph / 1e6);
        // Ls is in km, hence 1e6 mm, and one reciprocation is two strokes: 5.787e8 rev at lead 5
        // is 2893.5 km, or 2.89e6 reciprocations of 500 mm.
        const float Nr = fw::CSng(1e6 * Ls / S / 2);
        if (N > Nr) continue;
        const float torque = fw::CSng(static_cast<double>(F) * Ph / kTorqueDivisor / 1000);
        // Solved only for rows that passed both tests, since one solution can take over a thousand
        // trial lengths.
        const BucklingLength buckling = solveBucklingLength(Typ, Bsc_(j, 8), F);
        unsettled = unsettled || !buckling.settled;

        ++i;
        // Count and size are written with the first passing row, not before the loop, so a search
        // that finds nothing leaves the previous table intact.
        fw::Ri_MAX = static_cast<int16_t>(i);
        fw::R_(0, 0) = static_cast<float>(i);
        fw::R_(0, 1) = kColumns;
        fw::R_Txt(i, 1) = Bsc_Name(j);
        const float row[] = {
            Bsc_(j, 2),
            Bsc_(j, 8),
            Ph,
            Ca,
            C0a,
            n,
            torque,
            fw::CSng(L / 1000.0),
            fw::CSng(L / (60.0 * n)),
            Ls,
            Nr,
            buckling.length,
            Bsc_(j, 7),
            Bsc_(j, 11),
            Bsc_(j, 12),
            Bsc_(j, 13),
            Bsc_(j, 14),
            Bsc_(j, 15),
            Bsc_(j, 6),
        };
        // row starts at column 2, as column 1 is the designation in R_Txt; its order must follow
        // the column numbers.
        for (int col = 2; col <= kColumns; ++col) fw::R_(i, col) = row[col - 2];
    }
    if (unsettled) showUnsettledLength();
    if (i > 1) fw::Sort_R(1, i, kColumns, 3);
    if (i == 0) {
        BSc_Found = 0;
        // An empty result is still true: false means a refused argument, so callers read BSc_Found
        // as well.
        return true;
    }
    BSc_Found = -1;
    for (int k = 1; k <= i; ++k)
        for (int col = 7; col <= kColumns; ++col) fw::R_(k, col) = fw::Pround_Sig(fw::R_(k, col), 3);
    return true;
}

}  // namespace ball_screws
