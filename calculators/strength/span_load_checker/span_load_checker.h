#pragma once
#include "pm/page.h"

// span_load_checker: a steel beam on two supports with overhangs checked
// size by size over one catalog family (or for one specified section) under
// its loads and its own weight (SI units).
namespace span_load_checker {

extern pm::Page Form1;  // the beam-check window
extern pm::Page Form2;  // the adopted-section page

}  // namespace span_load_checker
