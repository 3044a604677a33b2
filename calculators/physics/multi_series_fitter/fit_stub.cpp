/*
 * A Calc_Fit that does nothing; it cannot be linked together with fit.cpp, which defines the same
 * function.
 */
#include "multi_series_fitter.h"
namespace multi_series_fitter {
void Calc_Fit() {}
}  // namespace multi_series_fitter
