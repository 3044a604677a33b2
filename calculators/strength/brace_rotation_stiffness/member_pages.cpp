#include "member_pages.h"

#include "brace_rotation_stiffness.h"

namespace brace_rotation_stiffness {
namespace {

// Eighteen rows, the gaps between kinds and the totals end far enough above
// the foot for a row of sketches.
value_pages::Pages Shown(value_pages::Split{18, 18});

}  // namespace

value_pages::Rows membersShown() {
    Shown.resize(memberCount());
    return Shown.rows();
}

void showMemberPageControls() { Shown.showControls(Form1); }

void turnMemberPage(int option) { value_pages::turnPage(Form1, Shown, option, Calc_Twist); }

}  // namespace brace_rotation_stiffness
