#pragma once
#include "fw/print_columns.h"

// The print-table column settings live in the framework; the viewers name
// them as their own.
namespace catalog_viewer {

using fw::designationColumn;
using fw::kHeadLines;
using fw::kRuleAbove;
using fw::PrintColumn;
using fw::setPrintColumn;
using fw::setRowRules;

}  // namespace catalog_viewer
