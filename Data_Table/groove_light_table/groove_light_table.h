#pragma once
#include "catalog_viewer/ball_bearing_viewer.h"
#include "pm/page.h"

// groove_light_table: the 6200-series deep-groove ball bearings on one
// page, with the outer-ring break load and the equivalent-load formulas.
namespace groove_light_table {

// The table page of the series.
extern const catalog_viewer::OneSeriesLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace groove_light_table
