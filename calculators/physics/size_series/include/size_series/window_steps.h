#pragma once
#include <string>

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
// Option name(i) set afresh, so that its Click runs even when it was set.
void setOption(pm::Page& window, const std::string& name, int i);

}  // namespace size_series
