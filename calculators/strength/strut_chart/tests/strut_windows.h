#pragma once
#include "pm/page.h"
#include "strut_chart/strut_window.h"

// Strut windows of each family for the tests, laid out as the programs lay
// them out.
namespace strut_test {

extern pm::Page SquarePipes;
extern pm::Page FlatBars;
extern pm::Page RoundPipes;
extern pm::Page RoundBars;

}  // namespace strut_test
