/*
 * Turns a chosen section into an Item: its code, list text, specific gravity and weight per metre.
 * Catalog families go through family(), which supplies the tables that catalogItem reads text and
 * weight from. Flat bars have their weight computed and only their text looked up, while plain
 * shapes have both made from the dimensions. Option numbers are clamped before they index a table
 * here, but a catalog row number is passed on as given. The lookup tables are constant, so apart
 * from the catalogs no state carries over between calls.
 */
#include "weights.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "catalogs/steel_catalog.h"
#include "catalogs/steel_designations.h"
#include "fw/number_text.h"

namespace section_mass_tally {
namespace {

constexpr double kPi = 3.14159265358979;

// The text of a dimension as the list writes it: with the blank before a
// number (d), or without it (trim d).
std::string bare(float v) { return fw::NumTextSigned(v); }
std::string trim(float v) { return fw::NumText(v); }
// One more blank when the first dimension is below 100.
std::string pad(float first) { return first < 100 ? " " : ""; }
// Between the first two dimensions: " * ", or " *" when both reach 100.
std::string separator(float a, float b) { return a < 100 || b < 100 ? " * " : " *"; }

}  // namespace

// The rows follow ItemCode from kRoundBar to kRectPipe, so k = 4 picks index 2, Chan_. The flat
// bar has no row: k = 1 would be clamped to the round bar, which is why it has flatBarItem
// instead.
const Family& family(int k) {
    using namespace catalogs;
    // clang-format off
    static const Family families[] = {
        {&Maru_,   &Maru_Txt,   "  dia",             "  "},
        {&Angle_,  &Angle_Txt,  "  H  T",            ""},
        {&Chan_,   &Chan_Txt,   " H   B   T",        ""},
        {&Mizo_,   &Mizo_Txt,   "  H   B  T ",       ""},
        {&Hsteel_, &Hsteel_Txt, " H   B  T1   T2",   ""},
        {&Sgp_,    &Sgp_Txt,    "  呼び",            ""},
        {&Sch80_,  &Sch80_Txt,  "  呼び",            ""},
        {&Sch160_, &Sch160_Txt, "  呼び",            ""},
        {&PipeS_,  &PipeS_Txt,  " H   T",            ""},
        {&PipeC_,  &PipeC_Txt,  " H   B   T",        ""},
    };
    // clang-format on
    return families[std::clamp(k, 2, 11) - 2];
}

std::string sizeCaption(int k, int i) {
    const Family& f = family(k);
    return (*f.texts)(i, 0) + f.captionTail;
}

// Option 4 (9 mm) gives {15, 1}: places 1 to 15 of kFlatWidths, 16 to 200 mm. Here first + count
// must stay within the 17 widths.
WidthRun flatWidthRun(int thicknessOption) {
    // clang-format off
    static constexpr WidthRun runs[] = {
        {8, 0}, {14, 0}, {17, 0}, {15, 1}, {13, 4}, {13, 4}, {12, 5}, {7, 8}, {7, 8},
    };
    // clang-format on
    return runs[std::clamp(thicknessOption, 1, 9) - 1];
}

std::string flatWidthCaption(int b) {
    const float w = kFlatWidths[static_cast<std::size_t>(std::clamp(b, 1, 17) - 1)];
    const std::string t = fw::NumText(w);
    // Padded on the left to three characters so the captions line up: "50" gets one blank, "125"
    // none.
    return t.size() < 3 ? std::string(3 - t.size(), ' ') + t : t;
}

Item flatBarItem(float T, float W) {
    using namespace catalogs;
    // Specific gravity times mm² over 1000 is kg per metre: 6 x 50 gives 7.85 * 300 / 1000 =
    // 2.355.
    Item item{kFlatBar, {}, kSteelGravity, kSteelGravity * static_cast<double>(T) * W / 1000};
    const int n = itemCount(Fbar_);
    for (int r = 1; r <= n; ++r) {
        // The search ends at the first row large enough in both dimensions, equal or not, so the
        // result depends on the row order of the catalog. Without an exact match there, the text
        // stays empty for the step below.
        if (Fbar_(r, 1) >= W && Fbar_(r, 2) >= T) {
            if (Fbar_(r, 1) == W && Fbar_(r, 2) == T) item.text = Fbar_Txt(r, 2);
            break;
        }
    }
    if (item.text.empty()) {
        // A size the catalog does not list (6 x 250): its own designation.
        DesignationTable own("flat bar designation", 1, 2);
        own(0, 0) = Fbar_Txt(0, 0);
        flatBarTexts(own, 1, W, T);
        item.text = own(1, 2);
    }
    return item;
}

Item catalogItem(int k, int i) {
    const Family& f = family(k);
    // Column 7 is taken as the unit weight directly; the gravity is only carried along and does
    // not enter it.
    return {k, (*f.texts)(i, 2), kSteelGravity, (*f.table)(i, 7)};
}

const std::array<const char*, 3>& shapeRows(int s) {
    // clang-format off
    static const std::array<const char*, 3> rows[] = {
        {" H (mm)",   " B (mm)",   ""},
        {"外径(mm)",  "",          ""},
        {" H (mm)",   " B (mm)",   "板厚(mm)"},
        {"外径(mm)",  "板厚(mm)",  ""},
        {" H (mm)",   " B (mm)",   "板厚(mm)"},
        {" B1 (mm)",  " B2 (mm)",  " H  (mm)"},
        {"外 R (mm)", "内 R (mm)", "角度 (deg)"},
    };
    // clang-format on
    return rows[std::clamp(s, 1, kShapes) - 1];
}

int shapeRowCount(int s) {
    int n = 0;
    for (const char* caption : shapeRows(s))
        if (*caption) ++n;
    return n;
}

Item plainItem(int s, float g, float d1, float d2, float d3) {
    Item item{kPlainRect + std::clamp(s, 1, kShapes) - 1, {}, g, 0};
    // In double, so that products starting with G are not rounded to float; the bracketed products
    // below need their own casts.
    const double G = g;
    switch (item.code) {
        case kPlainRect:
            item.text = "矩形 板,棒 H " + pad(d1) + trim(d1) + " B " + trim(d2);
            item.unitWeight = G * d1 * d2 / 1000;
            break;
        case kPlainRound:
            item.text = "丸棒 " + pad(d1) + trim(d1);
            item.unitWeight = G * kPi / 4 * d1 * d1 / 1000;
            break;
        case kPlainChannel:
            item.text = "溝形 " + pad(d1) + bare(d1) + separator(d1, d2) + bare(d2) + " *" + bare(d3);
            // Web plus two flanges, less the two corners counted twice: 100 x 50 x 5 gives (100 +
            // 100 - 10) * 5 = 950 mm².
            item.unitWeight = G * (d1 + 2.0 * d2 - 2.0 * d3) * d3 / 1000;
            break;
        case kPlainRoundPipe: {
            // A wall over half the diameter is a solid bar.
            const float t = std::min(d2, d1 / 2);
            item.text = "丸   ﾊﾟｲﾌﾟ " + pad(d1) + bare(d1) + " *" + bare(t);
            const double inner = d1 - 2.0 * t;
            item.unitWeight = G * kPi / 4 * (static_cast<double>(d1) * d1 - inner * inner) / 1000;
            break;
        }
        case kPlainRectPipe: {
            // Without the limit both inner sides could turn negative and their product positive:
            // 40 x 20 with wall 30 would give 800 - (-20)(-40) = 0. Limited to 10, it weighs as
            // the solid 800 mm², and the text shows the limited wall.
            const float t = std::min({d3, d1 / 2, d2 / 2});
            item.text = "矩形 ﾊﾟｲﾌﾟ " + pad(d1) + bare(d1) + separator(d1, d2) + bare(d2) + " *" + bare(t);
            item.unitWeight = G * (static_cast<double>(d1) * d2 - (d1 - 2.0 * t) * (d2 - 2.0 * t)) / 1000;
            break;
        }
        case kPlainTrapezoid:
            item.text = "台形 板  B1" + bare(d1) + " * B2" + bare(d2) + " * H" + bare(d3);
            item.unitWeight = G * d3 * (static_cast<double>(d1) + d2) / 2 / 1000;
            break;
        default: {
            // Ordering the radii keeps the area from going negative whichever was entered first.
            // Radii 100 and 50 over 90 degrees give a quarter of the ring, about 5890 mm².
            const float ro = std::max(d1, d2), ri = std::min(d1, d2);
            item.text = "扇形 板  Ro" + bare(ro) + " * Ri" + bare(ri) + " * Ar" + bare(d3);
            item.unitWeight = G * kPi * (static_cast<double>(ro) * ro - static_cast<double>(ri) * ri) * d3 / 360 / 1000;
            break;
        }
    }
    return item;
}

}  // namespace section_mass_tally
