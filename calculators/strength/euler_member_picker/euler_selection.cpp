// Mod_c_Katakou_Iy: the Euler selection of steel sections.
//
// R_ row 0: (0, 0) the rows written, (0, 1) 10 value columns. Row i:
// 0 family code, R_Txt 1 family name and 2 size, 3 Ix, 4 Iy, 5 Zx (cm^4,
// cm^3), 6 total weight (kg), 7 price (thousand yen), 8 slenderness,
// 9 kmin (cm), 10 unit price (yen/kg; the window puts the allowable load
// there).
#include <string>

#include "catalogs/steel_catalog.h"
#include "euler_member_picker.h"
#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "section_selection/section_search.h"
#include "section_selection/size_text.h"
#include "svc/services.h"

namespace euler_member_picker {
namespace {

using section_selection::Verdict;
using section_selection::WalkFamily;

constexpr int kEulerSelectionValueColumns = 10;
// N/mm^2: the allowable compression every listed section carries the load at.
constexpr double kAllowableStress = 140;
// kg/m of steel per cm^2 of section.
constexpr double kWeightPerArea = 0.785;

const char* familyName(int code) {
    switch (code) {
        case 1: return "ﾌﾗｯﾄ ﾊﾞ-";
        case 2: return "ｱﾝｸﾞﾙ";
        case 3: return "ﾁｬﾝﾈﾙ";
        case 4: return "軽溝形鋼";
        case 5: return "Ｈ形鋼";
        case 6: return "丸棒";
        case 7: return "ＳＧＰ";
        case 8: return "Sch 80";
        case 9: return "Sch 160";
        case 10: return "角 ﾊﾟｲﾌﾟ";
        case 11: return "矩形 ﾊﾟｲﾌﾟ";
        default: return "";
    }
}

void writeRow(const WalkFamily& f, int r, float L) {
    const catalogs::CatalogTable& T = *f.table;
    const int i = ++fw::Ri_MAX;
    const float Ww = T(r, 7), price = T(r, 10), kmin = T(r, 6);
    const double weight = static_cast<double>(Ww) * L / 1000;
    fw::R_(i, 0) = static_cast<float>(f.code);
    fw::R_Txt(i, 1) = familyName(f.code);
    fw::R_Txt(i, 2) = section_selection::sizeText(f.code, T, r);
    fw::R_(i, 3) = T(r, 8);
    fw::R_(i, 4) = T(r, 11);
    fw::R_(i, 5) = T(r, 9);
    fw::R_(i, 6) = fw::Pround_Sig(weight, 3);
    fw::R_(i, 7) = fw::Pround_Sig(price / 1000.0 * weight, 3);
    // A row without a radius of gyration has no slenderness to show.
    fw::R_(i, 8) = kmin > 0 ? fw::Pround_Sig(L / 10.0 / kmin, 4) : 0.0f;
    fw::R_(i, 9) = kmin;
    fw::R_(i, 10) = price;
}

}  // namespace

float requiredUnitWeight(float Pk) { return fw::CSng(kWeightPerArea * Pk / (kAllowableStress * 100)); }

void c_katakou_Iy(float L, float Pk, float Imin) {
    fw::Ri_MAX = 0;
    // Not "<= 0": a value that is no number is refused as well.
    if (!(Pk > 0 && Imin > 0 && L > 0))
        fw::endAfterMessage(
            "Lbeam = " + fw::NumText(L) + "   Fc = " + fw::NumText(Pk) + "   Iy_min= " + fw::NumText(Imin),
            svc::kOkOnly, "Sub c_katakou_Iy");
    const float Wreq = requiredUnitWeight(Pk);
    section_selection::walkCatalog(
        [&](const WalkFamily& f, int r) {
            const catalogs::CatalogTable& T = *f.table;
            return T(r, 7) >= Wreq && T(r, 11) >= Imin ? Verdict::Pass : Verdict::Fail;
        },
        [&](const WalkFamily& f, int r) { writeRow(f, r, L); });
    fw::R_(0, 0) = fw::Ri_MAX;
    fw::R_(0, 1) = kEulerSelectionValueColumns;
}

}  // namespace euler_member_picker
