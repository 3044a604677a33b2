#pragma once
#include "value_pages/value_pages.h"

// The adopted members in pages: the table and the section sketches under it
// show the same members, as many as leave the sketches above the window's
// foot.
namespace brace_rotation_stiffness {

// The members of the page shown, counted from 1 (E_ row kFirstMember).
value_pages::Rows membersShown();
// The page frame's state for the page shown; hidden with no members.
void showMemberPageControls();
// optPrint(option): the first or the next page of members.
void turnMemberPage(int option);

}  // namespace brace_rotation_stiffness
