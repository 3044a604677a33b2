#pragma once
#include <string>
#include <vector>

#include "pm/page.h"
#include "size_series/base_series.h"

// Steps both size-series windows take the same way.
namespace size_series {

// Result_Clear: the page cleared; lblUse, lblCut, the adopt and delete
// marks, cmdDraw, cmdRNend and the entry row hidden; cmdCalc too when asked.
void Result_Clear(pm::Page& window, bool hideCalc);
// Inp_Clear: the focus to txtEsc, no list and no calculation, the rows and
// the entry box emptied, the list rows of E_ cleared, Result_Clear, every
// series option unset (so the same series can be chosen again), the R frame
// hidden and the guidance "Start".
void Inp_Clear(pm::Page& window, BaseSeries& series, int rows);
// 印刷: the page printed without cmdDraw, which comes back as it was.
void printWithoutDrawButton(pm::Page& window);
// Whether rows 1..2 (the coefficients, columns 1..curves) and the value
// rows 11..10 + Ei_MAX (columns 0..curves) of O_ are all finite numbers.
bool tableFinite(int curves);
// The message of a calculation whose values leave single precision
// (title "Sub Calc"); `inputs` names the rows to look at again.
void refuseOverflow(const std::string& inputs);
// Option name(i) set afresh, so that its Click runs even when it was set.
void setOption(pm::Page& window, const std::string& name, int i);

// Sample: the typed values listed, the entry row and cmdRNend hidden.
void listTypedSample(pm::Page& window, BaseSeries& series, const std::vector<float>& values);
// Sample 2: the range boxes txtRN(1..2) given their defaults and the
// preferred numbers between them listed; false when none could be.
bool listPreferredSample(pm::Page& window, BaseSeries& series);

}  // namespace size_series
