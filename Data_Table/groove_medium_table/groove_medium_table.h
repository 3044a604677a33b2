#pragma once
#include "catalog_viewer/ball_bearing_viewer.h"
#include "pm/page.h"

// groove_medium_table: the 6300-series deep-groove ball bearings on one page.
namespace groove_medium_table {

// The table page of the series.
extern const catalog_viewer::OneSeriesLayout layout;
// The viewer window.
extern pm::Page Form1;

}  // namespace groove_medium_table
