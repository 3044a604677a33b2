#pragma once
#include "catalog_viewer/ball_bearing_viewer.h"
#include "pm/page.h"

// groove_extralight_table: the 6000-series deep-groove ball bearings on one
// page, rows out of the rising order marked.
namespace groove_extralight_table {

// The table page of the series.
extern const catalog_viewer::OneSeriesLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace groove_extralight_table
