#pragma once
#include "pm/page.h"

// overhang_member_response: a steel cantilever checked size by size over one
// catalog family (or for one specified section) under its loads and its own
// weight (SI units).
namespace overhang_member_response {

extern pm::Page Form1;  // the beam-check window
extern pm::Page Form3;  // the adopted-section page

}  // namespace overhang_member_response
