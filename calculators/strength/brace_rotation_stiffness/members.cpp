/*
 * Keeps the list of adopted tie members in E_, from row kFirstMember to Ei_MAX without gaps.
 * Candidates and previews are copied in from O_ at the end, and a deletion closes the gap. Changes
 * to the list lead to Calc_Twist for a new result, except when the last member goes and the page
 * is just cleared.
 */
#include <string>

#include "brace_rotation_stiffness.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "svc/services.h"
#include "window.h"

namespace brace_rotation_stiffness {
namespace {

void clearMemberRow(int i) {
    for (int j = 0; j <= kColumns; ++j) fw::E_(i, j) = 0;
    fw::E_Txt(i, 0).clear();
}

}  // namespace

// Also tells the user, so callers only have to redraw and leave. Rows 51 to 100 give room for 50
// members.
bool membersFull() {
    if (fw::Ei_MAX < kLastMember) return false;
    svc::services().msgBox(
        "つなぎ材 は " + fw::NumText(kLastMember - kCandidates) + " 個 まで です\r\rこれ以上 追加できません",
        svc::kOkOnly | svc::kExclamation, "つなぎ材 追加");
    return true;
}

void adoptCandidate(int i) {
    Page_Clear();
    if (membersFull()) {
        Calc_Twist();
        return;
    }
    ++fw::Ei_MAX;
    const int m = fw::Ei_MAX;
    fw::E_Txt(m, 0) = fw::O_Txt(i, 2);
    for (int j = 0; j <= kColumns; ++j) fw::E_(m, j) = fw::O_(i, j);
    Calc_Twist();
}

void adoptPreview() {
    Sousa("cmdUse");
    show("cmdUse", false);
    show("cmdCut", false);
    if (tieLength("Sub cmdUse_Click") == 0) return;
    if (membersFull()) {
        clearSizeBoxes();
        Calc_Twist();
        return;
    }
    ++fw::Ei_MAX;
    const int m = fw::Ei_MAX;
    // Needed because just the columns of the kind are copied below; without it a pipe could keep
    // K1 and K2 from an earlier use of the row.
    clearMemberRow(m);
    fw::E_Txt(m, 0) = fw::O_Txt(1, 1);
    const bool flat = fw::O_(1, kKind) == kFlatBar;
    for (int j : {kKind, kRe9, kWeight, kUnitWeight, kRe, kDim1, kDim2}) fw::E_(m, j) = fw::O_(1, j);
    if (flat) {
        fw::E_(m, kK1) = fw::O_(1, kK1);
        fw::E_(m, kK2) = fw::O_(1, kK2);
    } else {
        fw::E_(m, kAe) = fw::O_(1, kAe);
        fw::E_(m, kSe) = fw::O_(1, kSe);
        fw::E_(m, kWall) = fw::O_(1, kWall);
    }
    clearSizeBoxes();
    Given_Kind = 0;
    Calc_Twist();
    for (int k = 1; k <= 9; ++k) setOption("optZa", k, false, true);
}

void dropPreview() {
    Page_Clear();
    Sousa("cmdCut");
    show("cmdUse", false);
    show("cmdCut", false);
    setOption("optZa", kFlatBar, false, true);
    setOption("optZa", kGivenRectPipe, false, true);
    clearSizeBoxes();
    Given_Kind = 0;
    // Members already adopted stay on the page.
    if (memberCount() > 0) Calc_Twist();
}

void deleteMember(int i) {
    // Ignores a row that holds no member.
    if (i <= kCandidates || i > fw::Ei_MAX) return;
    // The list gets one shorter, so the button of its last row goes, whichever member is deleted.
    show("optIuse", false, fw::Ei_MAX);
    for (int r = kFirstMember; r <= kLastMember; ++r) setOption("optIuse", r, false, true);
    // With Ei_MAX at 53, deleting row 51 moves 52 to 51 and 53 to 52; row 53 is then cleared and
    // Ei_MAX becomes 52.
    for (int r = i; r < fw::Ei_MAX; ++r) {
        for (int j = 0; j <= kColumns; ++j) fw::E_(r, j) = fw::E_(r + 1, j);
        fw::E_Txt(r, 0) = fw::E_Txt(r + 1, 0);
    }
    clearMemberRow(fw::Ei_MAX);
    clearMemberRow(0);
    --fw::Ei_MAX;
    if (memberCount() == 0) {
        show("txmIcut", false);
        Page_Clear();
    } else {
        Calc_Twist();
    }
    Sousa("Calc");
}

}  // namespace brace_rotation_stiffness
