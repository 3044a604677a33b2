/*
 * Copies one family of catalog sections into the shared list and works out the section values of a
 * flat bar from its two dimensions. Captions, column widths and lists all find their family
 * through familyOf, which gives null outside the range. The list goes into the same R_ and Ri_MAX
 * that evaluateBeam fills, so each of the two replaces the other's rows.
 */
#include "picker_list.h"

#include "catalogs/steel_catalog.h"
#include "fw/rounding.h"
#include "fw/tables.h"

namespace flexure_case_workbench {
namespace {

// A family's number is its place in kFamilies plus one. listFamily tests for 1 and 8 directly, so
// reordering the table means changing those tests too.
struct Family {
    const char* caption;
    catalogs::CatalogTable* table;
    catalogs::DesignationTable* texts;
    int columnWidth;
};

// clang-format off
const Family kFamilies[kPickerFamilies] = {
    {"ﾌﾗｯﾄ ﾊﾞ-",  &catalogs::Fbar_,   &catalogs::Fbar_Txt,   10},
    {"ｱﾝｸﾞﾙ",     &catalogs::Angle_,  &catalogs::Angle_Txt,  10},
    {"ﾁｬﾝﾈﾙ",     &catalogs::Chan_,   &catalogs::Chan_Txt,   15},
    {"軽溝形鋼",  &catalogs::Mizo_,   &catalogs::Mizo_Txt,   15},
    {"H形鋼",     &catalogs::Hsteel_, &catalogs::Hsteel_Txt, 20},
    {"丸棒",      &catalogs::Maru_,   &catalogs::Maru_Txt,   10},
    {"SGP",       &catalogs::Sgp_,    &catalogs::Sgp_Txt,    20},
    {"Sch 80",    &catalogs::Sch80_,  &catalogs::Sch80_Txt,  20},
    {"Sch 160",   &catalogs::Sch160_, &catalogs::Sch160_Txt, 20},
    {"角  ﾊﾟｲﾌﾟ", &catalogs::PipeS_,  &catalogs::PipeS_Txt,  10},
    {"矩形ﾊﾟｲﾌﾟ", &catalogs::PipeC_,  &catalogs::PipeC_Txt,  15},
};
// clang-format on

const Family* familyOf(int k) { return k >= 1 && k <= kPickerFamilies ? &kFamilies[k - 1] : nullptr; }

}  // namespace

std::string familyCaption(int k) {
    const Family* f = familyOf(k);
    return f ? f->caption : "";
}

int familyColumnWidth(int k) {
    const Family* f = familyOf(k);
    return f ? f->columnWidth : 10;
}

void listFamily(int k) {
    fw::Ri_MAX = 0;
    const Family* f = familyOf(k);
    if (!f) return;
    fw::R_(0, 1) = static_cast<float>(k);
    const catalogs::CatalogTable& t = *f->table;
    const int count = catalogs::itemCount(t);
    const bool flatBar = k == 1;
    for (int i = 1; i <= count; ++i) {
        if (flatBar && (t(i, 1) < 50 || t(i, 2) < 9)) continue;
        // Sizes that are too small were skipped above, so the limit counts listed rows, not
        // catalog items.
        if (flatBar && fw::Ri_MAX >= kFlatBarRows) break;
        const int r = ++fw::Ri_MAX;
        fw::R_Txt(r, 0) = k == 8 ? std::string("Sch 80") : (*f->texts)(i, 1);
        fw::R_Txt(r, 1) = (*f->texts)(i, 0);
        fw::R_(r, 1) = flatBar ? t(i, 2) : t(i, 1);
        fw::R_(r, 2) = t(i, 8);
        fw::R_(r, 3) = t(i, 9);
        fw::R_(r, 4) = t(i, 7);
        fw::R_(r, 5) = t(i, 6);
    }
}

Section flatBarSection(float T, float H) {
    const double t = T, h = H;
    // Rounded in mm units, then brought to cm: T = 10 and H = 100 give 833333, rounded to 833000,
    // so Ix = 83.3, and 16667, rounded to 16700, so Zx = 16.7.
    return {fw::Pround_Sig(t * h * h * h / 12, 3) / 10000, fw::Pround_Sig(t * h * h / 6, 3) / 1000};
}

bool flatBarThicknessOk(float T) { return T >= 3 && T <= 100; }
bool flatBarHeightOk(float H) { return H >= 10 && H <= 300; }

}  // namespace flexure_case_workbench
