/*
 * Turns the calculated block loads and a wanted life into the ratings a guide must have, then
 * picks and tabulates the catalog blocks that meet them. The result of requirement() drives
 * listGuides(), and fillListing() writes the chosen rows into the framework's shared result table.
 * selectionRefusal() belongs before them, because later steps divide by Efm, Pm and L_need without
 * checking.
 */
#include "guide_selection.h"

#include <cmath>
#include <string>

#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/tables.h"
#include "linear_motion/linear_guide_catalog.h"

namespace rail_carriage_sizer {

using linear_motion::mrail_carriage_sizer_;
using linear_motion::rail_carriage_sizer_;

Requirement requirement(float S, float Pm, float Pmax, float Efm, float Efs, float N_need) {
    Requirement r;
    r.L_need = static_cast<float>(2.0 * N_need * S / 1000);
    // Inverse of the life formula in listGuides(): S 1450 and N_need 1000 give L_need 2900 km, so
    // Pm 4620 N with Efm 1.5 needs 1.5 x 4620 x cbrt(58) / 1000, about 26.8 kN.
    r.C_need = fw::Pround_Sig(Efm * static_cast<double>(Pm) * std::cbrt(r.L_need / 50.0) / 1000, 3);
    r.Co_need = fw::Pround_Sig(Efs * static_cast<double>(Pmax) / 1000, 3);
    return r;
}

std::string selectionRefusal(float Pm, float Efm, float Efs, float N_need) {
    const auto choose = [](const std::string& box, const std::string& frame) {
        return box + " を " + frame + " から 指定して下さい";
    };
    // The form !(x > 0) refuses NaN along with zero and negatives; the first failing check decides
    // the message.
    if (!(Efm > 0)) return choose(kLoadFactorCaption, kDynamicConditions);
    if (!(Efs > 0)) return choose(kStaticFactorCaption, kStaticConditions);
    if (!(N_need > 0) || !std::isfinite(N_need)) return std::string(kLifeCaption) + " を 0 より 大きくして下さい";
    if (!(Pm > 0) || !std::isfinite(Pm)) return "動荷重 が 0 です\r\r荷重 を 計算してから ｶﾞｲﾄﾞ 選定 を して下さい";
    return "";
}

std::vector<ListedGuide> listGuides(const Requirement& need, float Pm, float Efm) {
    std::vector<ListedGuide> out;
    const int rows = static_cast<int>(rail_carriage_sizer_(0, 0));
    float lastType = 0;
    for (int i = 1; i <= rows; ++i) {
        const float type = rail_carriage_sizer_(i, 0);
        // lastType changes only when a block is accepted, so a type is tried row by row until one
        // fits and its remaining rows are skipped. This relies on a type's rows standing together
        // in the catalog.
        if (type == lastType) continue;
        const float C = rail_carriage_sizer_(i, 10), C0 = rail_carriage_sizer_(i, 11);
        if (!(C >= need.C_need && C0 >= need.Co_need)) continue;
        // A life too long to be worth its digits is still a block that fits.
        out.push_back({i, 50 * std::pow(1000.0 * C / (static_cast<double>(Efm) * Pm), 3.0)});
        lastType = type;
    }
    return out;
}

void fillListing(const std::vector<ListedGuide>& listed, const Requirement& need) {
    fw::Ri_MAX = 0;
    for (const ListedGuide& g : listed) {
        const int r = ++fw::Ri_MAX;
        const int i = g.row;
        fw::R_Txt(r, 1) = mrail_carriage_sizer_(i);
        for (int j = 2; j <= 6; ++j) fw::R_(r, j) = rail_carriage_sizer_(i, j + 3);
        fw::R_(r, 7) = rail_carriage_sizer_(i, 10);
        fw::R_(r, 8) = rail_carriage_sizer_(i, 11);
        // Beyond the limit the ratio is worked from 1e10 itself, a lower bound, hence its "> "
        // prefix.
        const double life = g.beyond() ? kLifeShownUpTo : g.life;
        fw::R_(r, 9) = fw::Pround_Sig(life, 3);
        fw::R_(r, 10) = fw::Pround_Sig(life / need.L_need, 3);
        fw::R_(r, 11) =
            need.Co_need > 0 ? fw::Pround_Sig(rail_carriage_sizer_(i, 11) / static_cast<double>(need.Co_need), 3) : 0;
        const std::string more = g.beyond() ? "> " : "";
        fw::R_Txt(r, 9) = g.beyond() ? "> 1e10" : fw::ShownNumber(fw::R_(r, 9), 0);
        fw::R_Txt(r, 10) = more + fw::NumText(fw::R_(r, 10));
        fw::R_Txt(r, 12) = rail_carriage_sizer_(i, 1) != 0 ? "鋼とSUS" : "鋼のみ";
        fw::R_Txt(r, 13) = rail_carriage_sizer_(i, 3) != 0 ? "ﾈｼﾞ穴" : "通し穴";
    }
}

}  // namespace rail_carriage_sizer
