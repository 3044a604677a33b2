#pragma once

// The result page of the last fit (engine.h): on PubObj, normally the graph
// page Form_Grid, the formula and its coefficients, axes sized to the
// curves, the input points, the fitted curve or curves with labels and, for
// a single formula, a table of input values, computed values and errors.
namespace curve_fitting {

void Siki_Hyouji();

}  // namespace curve_fitting
