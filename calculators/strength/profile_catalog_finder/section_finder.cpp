#include <string>

#include "catalogs/steel_catalog.h"
#include "fw/convert.h"
#include "fw/rounding.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "profile_catalog_finder.h"
#include "section_selection/section_search.h"
#include "section_selection/size_text.h"

namespace profile_catalog_finder {
namespace {

using section_selection::Verdict;
using section_selection::WalkFamily;

constexpr int kColumns = 11;
constexpr float kNoSlendernessLimit = 1000;

// The printed columns: two header lines, digits (-1 text) and width.
struct Column {
    const char* line1;
    const char* line2;
    int16_t digits;
    int16_t width;
};
// clang-format off
constexpr Column kColumnsOf[kColumns] = {
    {"    ",   "材質",   -1, 12},
    {"    ",   "寸法",   -1, 15},
    {" Ix ",   "cm^4",    5,  9},
    {" Zx",    "cm^3",    5,  9},
    {"全質量", " kg",     2,  9},
    {"価格",   " k\\",    2,  7},
    {"細長比", "",        1,  8},
    {"Kmin",   " cm",     2,  7},
    {"δX",     " mm",     3,  8},
    {"δY",     " mm",     3,  8},
    {"1 /",    "撓み率",  3,  9},
};
// clang-format on

// The family label each code is listed under.
struct Naming {
    int code;
    const char* label;
};
// clang-format off
constexpr Naming kNamings[] = {
    {6, "丸棒"},    {1, "ﾌﾗｯﾄ ﾊﾞ-"},  {2, "ｱﾝｸﾞﾙ"},     {4, "軽溝形鋼"},   {3, "ﾁｬﾝﾈﾙ"},       {5, "Ｈ形鋼"},
    {7, "SGP"},     {8, "Sch 80"},    {9, "Sch 160"},   {10, "角 ﾊﾟｲﾌﾟ"},  {11, "矩形 ﾊﾟｲﾌﾟ"},  {12, "軽溝 ﾊﾟｲﾌﾟ"},
};
// clang-format on

const Naming& namingOf(int code) {
    for (const Naming& n : kNamings)
        if (n.code == code) return n;
    return kNamings[0];
}

// Mid-span deflection of a simply supported beam under its own weight, mm,
// for a second moment in cm^4; 0 without one (no division by zero).
float selfWeightDeflection(float c, float I) { return I > 0 ? fw::Pround_Sig(c / I, 3) : 0.0f; }

void takeRow(int i, const WalkFamily& f, int r, float L) {
    const catalogs::CatalogTable& T = *f.table;
    const Naming& naming = namingOf(f.code);
    const float k = T(r, 6), w = T(r, 7), Ix = T(r, 8), Zx = T(r, 9), price = T(r, 10), Iy = T(r, 11);
    fw::O_Txt(i, 1) = naming.label;
    fw::O_Txt(i, 2) = section_selection::sizeText(f.code, T, r);
    fw::O_(i, 0) = static_cast<float>(f.code);
    fw::O_(i, 3) = Ix;
    fw::O_(i, 4) = Zx;
    fw::O_(i, 5) = fw::Pround_Sig(L * w / 1000, 3);
    fw::O_(i, 6) = fw::Pround_Sig(fw::O_(i, 5) * price / 1000, 3);
    fw::O_(i, 7) = k > 0 ? fw::Pround_Sig(L / k / 10, 3) : 0.0f;
    fw::O_(i, 8) = k;
    // 5 w L^4 / (384 E I): w in kgf/m, E 21000 kgf/mm^2, L mm, I cm^4.
    const float factor = fw::CSng(5 * static_cast<double>(L) * L * L * L / (8.064E6 * 1E7));
    const float c = w * factor;
    fw::O_(i, 9) = selfWeightDeflection(c, Ix);
    fw::O_(i, 10) = selfWeightDeflection(c, Iy);
    // A beam that does not sag has no ratio to show.
    fw::O_(i, 11) = fw::O_(i, 10) > 0 ? fw::Pround_Sig(L / fw::O_(i, 10), 3) : 0.0f;
}

void writeHeader() {
    for (int j = 1; j <= kColumns; ++j) {
        const Column& c = kColumnsOf[j - 1];
        fw::Head_Txt(1, j) = c.line1;
        fw::Head_Txt(2, j) = c.line2;
        fw::Col_Keta(j) = c.digits;
        fw::Col_Width(j) = c.width;
    }
}

}  // namespace

void c_katakou_X(float L, float IX_min, float Zx_min, float& Sr_max) {
    if (Sr_max == 0) Sr_max = kNoSlendernessLimit;
    const float kReq = L / 10 / Sr_max;
    int n = 0;
    section_selection::walkCatalog(
        [&](const WalkFamily& f, int r) {
            const catalogs::CatalogTable& T = *f.table;
            return T(r, 8) >= IX_min && T(r, 9) >= Zx_min && T(r, 6) >= kReq ? Verdict::Pass : Verdict::Fail;
        },
        [&](const WalkFamily& f, int r) { takeRow(++n, f, r, L); });
    fw::O_(0, 0) = static_cast<float>(n);
    writeHeader();
    fw::O_(0, 1) = kColumns;
}

}  // namespace profile_catalog_finder
