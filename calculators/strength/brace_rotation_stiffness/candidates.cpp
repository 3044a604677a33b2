/*
 * Offers the steel sections of one catalog family as tie members and lets the user pick one.
 * candidateList takes the kind chosen, sends the two kinds of given dimensions to givenSection,
 * and for the rest fills the O_ work table with one row per catalog size, prints it and puts a
 * pick button beside each row. A pipe series is flanked by the two other series for comparison.
 * The O_ rows stay filled after printing, because adoptCandidate later copies the picked row from
 * them into the member table.
 */
#include <cmath>
#include <string>

#include "brace_rotation_stiffness.h"
#include "catalogs/steel_catalog.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "svc/services.h"
#include "torsion/catalog_constants.h"
#include "window.h"

namespace brace_rotation_stiffness {
namespace {

constexpr const char* kNoLength = "ねじり材長さ が 入力されていない";

// A catalog family offered as tie members, with its torsion table.
struct Family {
    // References, not copies: kFamilies binds to the catalog tables themselves, so it shows
    // whatever the loaders have put there, even if it was built before they ran.
    const catalogs::CatalogTable& sizes;
    const catalogs::DesignationTable& names;
    const fw::Table2<float>& twist;
    const char* title;     // over its list
    const char* refTitle;  // over its list beside another pipe series
};

// k counts from 1, so the order of kFamilies has to follow the kind numbers. Kinds 8 and 9 have no
// entry; candidateList turns them away before it gets here.
const Family& family(int k) {
    static const Family kFamilies[] = {
        {catalogs::Maru_, catalogs::Maru_Txt, torsion::Maru_Tw_, "丸棒", ""},
        {catalogs::Sgp_, catalogs::Sgp_Txt, torsion::Sgp_Tw_, "SGP", "参考値 : SGP"},
        {catalogs::Sch80_, catalogs::Sch80_Txt, torsion::Sch80_Tw_, "Sch 80", "参考値 : Sch 80"},
        {catalogs::Sch160_, catalogs::Sch160_Txt, torsion::Sch160_Tw_, "Sch 160", "参考値 : Sch 160"},
        {catalogs::PipeS_, catalogs::PipeS_Txt, torsion::PipeS_Tw_, "Pipe S", ""},
        {catalogs::PipeC_, catalogs::PipeC_Txt, torsion::PipeC_Tw_, "Pipe C", ""},
        {catalogs::Chan_, catalogs::Chan_Txt, torsion::Chan_Tw_, "板付き ﾁｬﾝﾈﾙ", ""},
    };
    return kFamilies[k - 1];
}

// The three series need consecutive kind numbers, as candidateList also finds the row of
// kReferences by k - kSgp.
bool isPipeSeries(int k) { return k >= kSgp && k <= kSch160; }

// How a reference list's Re / 10^9 is shown beside a pipe series' list.
enum class RefRounding { Significant3, Decimals3, None };
struct Reference {
    int kind;
    RefRounding rounding;
};
// The two series beside each pipe series, at x0 + 60 and x0 + 115.
// clang-format off
constexpr Reference kReferences[3][2] = {
    {{kSch80, RefRounding::Significant3}, {kSch160, RefRounding::Significant3}},  // SGP
    {{kSgp,   RefRounding::Significant3}, {kSch160, RefRounding::Decimals3}},     // Sch 80
    {{kSgp,   RefRounding::None},         {kSch80,  RefRounding::None}},          // Sch 160
};
// clang-format on

float shownRe(float re9, RefRounding r) {
    switch (r) {
        case RefRounding::Significant3: return fw::Pround_Sig(re9, 3);
        // Rounds to the nearest thousandth, with exact halves going to the even digit in the
        // default rounding mode: 0.0625 gives 62.5, then 62, and is shown as 0.062.
        case RefRounding::Decimals3: return static_cast<float>(std::nearbyint(double(re9) * 1000) / 1000);
        case RefRounding::None: return re9;
    }
    return re9;
}

// Capped at kCandidates, because the pick buttons end there and the next indexes of optIuse delete
// members.
int rowsOf(const Family& f) { return std::min(catalogs::itemCount(f.sizes), kCandidates); }

// Column styles of a list: nominal size and Re / 10^9, a rule every five rows.
void listStyles(int k) {
    const bool round = k <= kSch160;
    fw::Col_Keta(1) = -1;
    fw::Col_Width(1) = 18;
    fw::Head_Txt(1, 1) = round ? " 呼び" : "   呼び";
    fw::Col_Keta(2) = 6;
    fw::Col_Width(2) = 12;
    fw::Head_Txt(1, 2) = round ? " Re" : "  Re";
    for (int r = 6; r <= 36; r += 5) fw::Row_Space(r) = 1;
}

std::string nominal(int k, const Family& f, int r) {
    const std::string& text = f.names(r, 0);
    // Round bar names are trimmed and given a fixed two-space indent; the other names keep their
    // catalog spacing. A name of blanks only has no first character, and the npos test keeps
    // substr from throwing on it.
    if (k != kRoundBar) return text;
    const auto a = text.find_first_not_of(' ');
    return "  " + (a == std::string::npos ? std::string() : text.substr(a, text.find_last_not_of(' ') - a + 1));
}

// Borrows the same O_ rows as the candidates, so it has to run before candidateRow fills them. Run
// afterwards, it would leave another series' data under the pick buttons.
void referenceList(const Reference& ref, float x, float top) {
    const Family& f = family(ref.kind);
    const int n = rowsOf(f);
    for (int r = 1; r <= n; ++r) {
        fw::O_Txt(r, 1) = nominal(ref.kind, f, r);
        fw::O_(r, 2) = shownRe(f.twist(r, 0) / 1e9f, ref.rounding);
    }
    listStyles(ref.kind);
    fw::PrintJL(x, top, 10, 0, 1, -1, n, 2);
    fw::Moji_XY(3, x + 3, top - 2, 10, f.refTitle);
}

// Candidate row Y of catalog row r: every column the kind fills.
void candidateRow(int k, const Family& f, int r, float L) {
    for (int j = 0; j <= kColumns; ++j) fw::O_(r, j) = 0;
    const float re = f.twist(r, 0);
    fw::O_(r, kKind) = static_cast<float>(k);
    fw::O_Txt(r, 1) = nominal(k, f, r);
    // This second text becomes the member's name in adoptCandidate; text 1 is the nominal size for
    // the list.
    fw::O_Txt(r, 2) = f.names(r, 1);
    fw::O_(r, kRe9) = fw::Pround_Sig(re / 1e9, 3);
    fw::O_(r, kUnitWeight) = f.sizes(r, 7);
    fw::O_(r, kWeight) = f.sizes(r, 7) * L;
    // Kept as the catalog has it, beside the copy in kRe9 that is divided by 10^9 and rounded to
    // three figures.
    fw::O_(r, kRe) = re;
    // The catalog tables differ in layout: the outer size is in column 1 for round bars but in
    // column 2 for the pipe series, whose second dimension follows in column 3.
    if (k == kRoundBar) {
        fw::O_(r, kDiameter) = fw::O_(r, kDim1) = f.sizes(r, 1);
    } else if (isPipeSeries(k)) {
        fw::O_(r, kDiameter) = fw::O_(r, kDim1) = f.sizes(r, 2);
        fw::O_(r, kDim2) = f.sizes(r, 3);
    } else {
        fw::O_(r, kDim1) = f.sizes(r, 1);
        fw::O_(r, kDim2) = f.sizes(r, 2);
        fw::O_(r, kWall) = f.sizes(r, 3);
        fw::O_(r, kAe) = f.twist(r, 3);
        fw::O_(r, kSe) = f.twist(r, 4);
    }
}

float listTop(int k) {
    if (isPipeSeries(k)) return y0 + 5;
    return k == kRectPipe ? y0 - 9 : y0;
}

}  // namespace

// Gives metres from the millimetres typed, so 2500 becomes 2.5. A return of 0 means the user has
// been told that the length is missing, and callers stop there.
float tieLength(const char* title) {
    const float L = rowValue(1) / 1000;
    if (L == 0) svc::services().msgBox(kNoLength, svc::kOkOnly, title);
    return L;
}

void candidateList(int k) {
    if (k == kFlatBar || k == kGivenRectPipe) {
        givenSection(k);
        return;
    }
    Sousa("Za_1_7");
    const float L = tieLength("optZa_Click");
    // Leaves before Page_Clear, so a missing length doesn't wipe what the page shows.
    if (L == 0) return;
    Page_Clear();
    fw::PubObj = &Form1;
    const float top = listTop(k);
    if (k != kRectPipe) fw::Moji_XY(3, x0 - 4, 51, 10, "Re が 1 以下 のものは ねじり防止の効果は 殆どありません");
    if (isPipeSeries(k)) {
        const Reference* refs = kReferences[k - kSgp];
        referenceList(refs[0], x0 + 60, top);
        referenceList(refs[1], x0 + 115, top);
    }
    const Family& f = family(k);
    const int n = rowsOf(f);
    for (int r = 1; r <= n; ++r) candidateRow(k, f, r, L);
    listStyles(k);
    // No running numbers: the pick buttons stand where they would be.
    if (isPipeSeries(k))
        fw::PrintJL(x0, top, 10, 0, 1, -1, n, 2);
    else
        fw::PrintJL_2(x0, top, 10, 0, 1, -1, n, 2);
    fw::Moji_XY(-1, x0 + 3, top - 2, 10, f.title);
    if (pm::Control* label = Form1.find("txmIuse")) {
        label->move(x0 - 11, top);
        label->setVisible(true);
    }
    for (int r = 1; r <= n; ++r) {
        if (pm::Control* o = Form1.find("optIuse", r)) {
            o->move(x0 - 5, fw::Row_Y(r));
            // Cleared before it is shown, so that the next click sets it; the click handler
            // ignores a button that is not set.
            o->setValue(0);
            o->setVisible(true);
        }
    }
}

}  // namespace brace_rotation_stiffness
