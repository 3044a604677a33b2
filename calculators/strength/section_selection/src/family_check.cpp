/*
 * Checks which steel sections carry the loads held in the shared fw tables. A check takes the
 * spans from beam_si, writes the section's own weight as the load in row 0 of E_ and its stiffness
 * into beam_si, and runs the solver for the beam kind. The catalog check repeats this for each
 * usable size and stores the ones within the limits as rows 1 to Ri_MAX of R_ and R_Txt; the check
 * of a specified section fills row 1 alone. Everything passes through globals, so the spans must
 * be set first, and each check replaces the results of the one before.
 */
#include "section_selection/family_check.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "beam_solvers/beam_si.h"
#include "catalogs/steel_catalog.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "gravity.h"

namespace section_selection {
namespace {

using catalogs::CatalogTable;
using catalogs::DesignationTable;

// Row r of names must describe the same size as row r of table, since copyFamily joins the two by
// row number. The order of the families is the order of the window's options.
struct Family {
    const char* caption;
    int nameWidth;
    const CatalogTable* table;
    const DesignationTable* names;
    int mostRows;  // sizes checked at most (0: all)
};

// clang-format off
const std::array<Family, kCatalogFamilies> kCheckedFamilies{{
    {"ﾌﾗｯﾄ ﾊﾞ-",  16, &catalogs::Fbar_,   &catalogs::Fbar_Txt,   0},
    {"ｱﾝｸﾞﾙ",     8,  &catalogs::Angle_,  &catalogs::Angle_Txt,  0},
    {"ﾁｬﾝﾈﾙ",     15, &catalogs::Chan_,   &catalogs::Chan_Txt,   0},
    {"軽溝形鋼",  16, &catalogs::Mizo_,   &catalogs::Mizo_Txt,   0},
    {"H形鋼",     20, &catalogs::Hsteel_, &catalogs::Hsteel_Txt, kHSectionRowsChecked},
    {"丸棒",      7,  &catalogs::Maru_,   &catalogs::Maru_Txt,   0},
    {"SGP",       17, &catalogs::Sgp_,    &catalogs::Sgp_Txt,    0},
    {"Sch 80",    17, &catalogs::Sch80_,  &catalogs::Sch80_Txt,  0},
    {"Sch 160",   17, &catalogs::Sch160_, &catalogs::Sch160_Txt, 0},
    {"角  ﾊﾟｲﾌﾟ", 12, &catalogs::PipeS_,  &catalogs::PipeS_Txt,  0},
    {"矩形ﾊﾟｲﾌﾟ", 17, &catalogs::PipeC_,  &catalogs::PipeC_Txt,  0},
}};
// clang-format on

constexpr int kCatalogColumns = 16;  // D_ takes columns 0..16 of a size
// Wider than the catalog's columns, so columns 17 to 20 of a result row stay zero after a size is
// copied in.
constexpr int kResultColumns = 20;

// Options count from 1, so option 5 reads index 4. Anything outside the list gives nullptr, which
// the callers turn into an empty caption, a zero width or no rows.
const Family* family(int option) {
    if (option < 1 || option > kCatalogFamilies) return nullptr;
    return &kCheckedFamilies[static_cast<std::size_t>(option - 1)];
}

// The solver leaves its answers in beam_si::Moment_max and beam_si::Defl_max; they are read only
// after it returned true.
bool solve(BeamKind beam) { return beam == BeamKind::TwoSupports ? beam_si::Solve_15_SI(0) : beam_si::Solve_45_SI(0); }

// The section every segment of the beam carries.
void setSection(float Ix, float Zx) {
    beam_si::Ix = beam_si::Ix12 = beam_si::Ix24 = beam_si::Ix45 = Ix;
    beam_si::Zx = Zx;
}

// Row 0 is kept for the beam's own weight, apart from the entered loads, which start at row 1. It
// is a distributed load from 0 to length, and gravity turns kg/m into N/m.
void setSelfWeight(float unitMass, float length) {
    fw::E_(0, 0) = 2;
    fw::E_(0, 1) = fw::CSng(kGravity * unitMass);
    fw::E_(0, 2) = 0;
    fw::E_(0, 3) = length;
}

// A check does not write every column, so without this the numbers of an earlier check would show
// through.
void clearResultRow(int k) {
    for (int j = 0; j <= kResultColumns; ++j) fw::R_(k, j) = 0;
    fw::R_Txt(k, 1).clear();
}

// Copies sizes 0..n of the family into the work table D_ / D_Txt.
void copyFamily(const Family& f, int n) {
    const CatalogTable& T = *f.table;
    for (int r = 0; r <= n; ++r) {
        // A cell the catalog lacks becomes 0, which later makes checkFamily skip a size without
        // section values.
        for (int j = 0; j <= kCatalogColumns; ++j) fw::D_(r, j) = T.contains(r, j) ? T(r, j) : 0.0f;
        fw::D_Txt(r, 1) = f.names->contains(r, 0) ? (*f.names)(r, 0) : std::string();
    }
}

bool positiveFinite(float v) { return std::isfinite(v) && v > 0; }

}  // namespace

// Stress must stay strictly below its limit, while deflection and slenderness may reach theirs.
// With a length of 3000 and a divisor of 300, a deflection of exactly 10 is kept. A NaN fails its
// comparison and drops the size.
bool sizeKept(float stress, float deflection, float slenderness, float length, const CheckRules& rules) {
    return stress < kKeptStressBelow && deflection <= length / rules.keptDeflectionDivisor &&
           slenderness <= kKeptSlenderness;
}

// The longest span governs the deflection and slenderness limits: spans of 500, 3000 and 800 give
// 3000, although the beam's own weight acts over all 4300.
float checkedLength(BeamKind beam) {
    if (beam == BeamKind::Cantilever) return beam_si::U45;
    return fw::CSng(fw::Max3(beam_si::U12, beam_si::U24, beam_si::U45));
}

std::string_view familyCaption(int option) {
    const Family* f = family(option);
    return f ? f->caption : "";
}

int familyNameWidth(int option) {
    const Family* f = family(option);
    return f ? f->nameWidth : 0;
}

int familyRowsChecked(int option) {
    const Family* f = family(option);
    if (!f) return 0;
    const int n = catalogs::itemCount(*f->table);
    return f->mostRows > 0 ? std::min(f->mostRows, n) : n;
}

// Refused is returned as soon as the solver rejects a size. Sizes kept before that stay counted in
// Ri_MAX, so the outcome has to be looked at before the rows.
CheckOutcome checkFamily(int option, const CheckRules& rules) {
    // Reset ahead of the option test, so an unknown option does not leave old results counted.
    fw::Ri_MAX = 0;
    const Family* f = family(option);
    if (!f) return CheckOutcome::None;
    const int n = familyRowsChecked(option);
    copyFamily(*f, n);
    const float L = checkedLength(rules.beam);
    const float wholeLength = rules.beam == BeamKind::TwoSupports ? beam_si::U12 + beam_si::U24 + beam_si::U45 : L;
    if (rules.beam == BeamKind::TwoSupports) beam_si::U15 = wholeLength;
    // Sizes are tried in catalog order and the loop ends at kMostKeptSizes, so the result holds
    // the first sizes that pass, not the best ones.
    for (int r = 1; r <= n && fw::Ri_MAX < kMostKeptSizes; ++r) {
        const float k = fw::D_(r, 6), Ix = fw::D_(r, 8), Zx = fw::D_(r, 9);
        // A size without section values cannot carry the beam.
        if (!(positiveFinite(k) && positiveFinite(Ix) && positiveFinite(Zx))) continue;
        // The weight differs from size to size, so the load row is rewritten and the beam solved
        // anew for each.
        setSelfWeight(fw::D_(r, 7), wholeLength);
        setSection(Ix, Zx);
        if (!solve(rules.beam)) return CheckOutcome::Refused;
        const float stress = beam_si::Moment_max / Zx;
        // The radius k is in cm and the length in mm, hence the 10: 3000 / (10 * 2.5) = 120.
        const float slenderness = L / (10 * k);
        if (!sizeKept(stress, beam_si::Defl_max, slenderness, L, rules)) continue;
        const int row = ++fw::Ri_MAX;
        clearResultRow(row);
        // Catalog columns 5 to 16 keep their numbers; columns 2 to 4 hold the check's own figures.
        // Rounding comes after the decision, so it cannot move a size across a limit.
        for (int j = 5; j <= kCatalogColumns; ++j) fw::R_(row, j) = fw::D_(r, j);
        fw::R_Txt(row, 1) = fw::D_Txt(r, 1);
        fw::R_(row, 2) = fw::Pround_Sig(stress, 3);
        fw::R_(row, 3) = beam_si::Defl_max;
        fw::R_(row, 4) = fw::Pround_Sig(slenderness, 3);
    }
    return fw::Ri_MAX > 0 ? CheckOutcome::Kept : CheckOutcome::None;
}

// A wall of 5 in a diameter of 10 leaves no bore and counts as too thick; 4 leaves a bore of 2.
// The negated comparison also catches NaN.
bool pipeWallTooThick(float D, float T) { return !(2 * T < D); }

// Dimensions come in mm and the properties go out in cm units. For H=100 and T=10, A is 10, Ix
// 83.3, Zx 16.7 and Ww 7.85. Zx is built from the already rounded Ix. Missing, zero or non-finite
// input gives nullopt.
std::optional<SpecifiedSection> specifiedSection(SpecifiedShape shape, const SpecifiedInputs& in,
                                                 std::string_view roundBarTitle) {
    auto s3 = [](double x) { return fw::Pround_Sig(x, 3); };
    SpecifiedSection s;
    switch (shape) {
        case SpecifiedShape::Rectangle: {
            const float T = in.T, H = in.H;
            if (!positiveFinite(T) || !positiveFinite(H)) return std::nullopt;
            s.A = s3(H * T / 100.0);
            s.Ix = s3(double(T) * H * H * H / 12 / 10000);
            s.Zx = s3(2.0 * s.Ix / (H / 10.0));
            const float Iy = s3(double(H) * T * T * T / 12 / 10000);
            s.Kmin = s3(std::sqrt(double(Iy) / s.A));
            s.Ww = s3(0.785 * s.A);
            s.rowText = "H=" + fw::NumText(H) + "   T=" + fw::NumText(T);
            s.pageTitle = "H" + fw::NumTextSigned(H) + "  T" + fw::NumTextSigned(T);
            break;
        }
        case SpecifiedShape::RoundBar: {
            const float D = in.D;
            if (!positiveFinite(D)) return std::nullopt;
            s.A = s3(3.14159 / 4 * D * D / 100);
            s.Ix = s3(3.14159 * D * D * D * D / 64 / 10000);
            s.Zx = s3(2.0 * s.Ix / (D / 10.0));
            // A solid round bar has a radius of gyration of D/4, and a further 10 turns mm into
            // cm: D=50 gives 1.25.
            s.Kmin = fw::Pround(D / 40.0f, 2);
            s.Ww = s3(0.785 * s.A);
            s.rowText = "D=" + fw::NumText(D);
            s.pageTitle = std::string(roundBarTitle) + fw::NumTextSigned(D);
            break;
        }
        case SpecifiedShape::RoundPipe: {
            const float D = in.D, T = in.T;
            if (!positiveFinite(D) || !positiveFinite(T) || pipeWallTooThick(D, T)) return std::nullopt;
            // The bore is found in double because the areas and fourth powers are subtracted. D=60
            // and T=5 give a bore of 50. Unlike the solid shapes, the pipe's values are not
            // rounded to three digits.
            const double Di = double(D) - 2.0 * T;
            s.A = fw::CSng(3.141592 / 4 * (double(D) * D - Di * Di) / 100);
            s.Ix = fw::CSng(3.141592 * (std::pow(double(D), 4) - std::pow(Di, 4)) / 64 / 10000);
            s.Zx = fw::CSng(2.0 * s.Ix / (D / 10.0));
            s.Kmin = fw::CSng(std::sqrt(double(s.Ix) / s.A));
            s.Ww = fw::CSng(0.785 * s.A);
            s.rowText = "D=" + fw::NumText(D) + "   T=" + fw::NumText(T);
            s.pageTitle = "D" + fw::NumTextSigned(D) + "  T" + fw::NumTextSigned(T);
            break;
        }
        // No dimensions are known here, so A and Kmin are not computed, and checkSpecified leaves
        // the slenderness column at zero.
        case SpecifiedShape::GivenIZ: {
            if (!positiveFinite(in.Ix) || !positiveFinite(in.Zx) || !positiveFinite(in.Ww)) return std::nullopt;
            s.Ix = in.Ix;
            s.Zx = in.Zx;
            s.Ww = in.Ww;
            s.rowText = "Ix=" + fw::NumText(in.Ix) + "   Zx=" + fw::NumText(in.Zx) + "   Ww=" + fw::NumText(in.Ww);
            s.pageTitle = "Ix" + fw::NumTextSigned(in.Ix) + "  Zx" + fw::NumTextSigned(in.Zx);
            break;
        }
    }
    // A section too small for single precision has no stress to show.
    if (!positiveFinite(s.Ix) || !positiveFinite(s.Zx)) return std::nullopt;
    return s;
}

// No limits are applied: a specified section gets its row even when its stress is high. False
// means the solver refused, and Ri_MAX then stays 0.
bool checkSpecified(SpecifiedShape shape, const SpecifiedSection& s, const CheckRules& rules) {
    fw::Ri_MAX = 0;
    const float L = checkedLength(rules.beam);
    const float wholeLength = rules.beam == BeamKind::TwoSupports ? beam_si::U12 + beam_si::U24 + beam_si::U45 : L;
    if (rules.beam == BeamKind::TwoSupports) beam_si::U15 = wholeLength;
    fw::E_(0, 0) = 2;
    fw::E_(0, 1) = fw::Pround_Sig(fw::CSng(kGravity * s.Ww), 3);
    fw::E_(0, 2) = 0;
    fw::E_(0, 3) = wholeLength;
    setSection(s.Ix, s.Zx);
    if (!solve(rules.beam)) return false;
    clearResultRow(1);
    fw::R_(1, 2) = fw::Pround_Sig(beam_si::Moment_max / s.Zx, 3);
    fw::R_(1, 3) = beam_si::Defl_max;
    if (shape != SpecifiedShape::GivenIZ) fw::R_(1, 4) = fw::Pround_Sig(L / (10 * s.Kmin), 3);
    // Columns 6 to 9 match those of a copied catalog size, so both kinds of row can be read alike.
    fw::R_(1, 6) = s.Kmin;
    fw::R_(1, 7) = s.Ww;
    fw::R_(1, 8) = s.Ix;
    fw::R_(1, 9) = s.Zx;
    fw::R_Txt(1, 1) = s.rowText;
    fw::Ri_MAX = 1;
    return true;
}

}  // namespace section_selection
