/*
 * Pairs each steel viewer's layout with the form that displays it, so tests can check all of them
 * in one loop. Both objects come from the viewer's own header, and the table holds only their
 * addresses and owns nothing.
 */
#pragma once
#include <array>

#include "box_tube_table/box_tube_table.h"
#include "coldformed_profile_table/coldformed_profile_table.h"
#include "equal_leg_table/equal_leg_table.h"
#include "heavy_wall_tube/heavy_wall_tube.h"
#include "oblong_tube_table/oblong_tube_table.h"
#include "ordinary_tube_table/ordinary_tube_table.h"
#include "rolled_trough_table/rolled_trough_table.h"
#include "solid_rod_table/solid_rod_table.h"
#include "strip_steel_table/strip_steel_table.h"
#include "strip_variant_table/strip_variant_table.h"
#include "thickest_wall_tube/thickest_wall_tube.h"
#include "wide_flange_table/wide_flange_table.h"

// The twelve steel-section viewers linked into the test binary.
struct SteelViewer {
    const catalog_viewer::SteelLayout* layout;
    pm::Page* form;
};

// Inline, so every file including this shares one table. The size must follow the list: an entry
// too many does not compile, but one too few leaves null pointers at the end, which the loops
// would dereference.
inline const std::array<SteelViewer, 12> kSteelViewers{{
    {&strip_steel_table::layout, &strip_steel_table::Form1},
    {&coldformed_profile_table::layout, &coldformed_profile_table::Form1},
    {&oblong_tube_table::layout, &oblong_tube_table::Form1},
    {&box_tube_table::layout, &box_tube_table::Form1},
    {&ordinary_tube_table::layout, &ordinary_tube_table::Form1},
    {&wide_flange_table::layout, &wide_flange_table::Form1},
    {&equal_leg_table::layout, &equal_leg_table::Form1},
    {&rolled_trough_table::layout, &rolled_trough_table::Form1},
    {&strip_variant_table::layout, &strip_variant_table::Form1},
    {&solid_rod_table::layout, &solid_rod_table::Form1},
    {&heavy_wall_tube::layout, &heavy_wall_tube::Form1},
    {&thickest_wall_tube::layout, &thickest_wall_tube::Form1},
}};
