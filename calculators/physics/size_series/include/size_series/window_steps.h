#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "pm/page.h"
#include "size_series/base_series.h"
#include "value_pages/value_pages.h"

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

// What a sample does around its list: the window's Inp_Clear, guidance and
// Calc, and the count of rows it gives their defaults.
struct SampleSteps {
    std::function<void()> clear, calc;
    std::function<void(const std::string& key)> sousa;
    int rows = 5;
};
// Sample: Inp_Clear, the typed series chosen, the rows' defaults, these
// values listed without the entry row and cmdRNend, the guidance "Sample"
// and Calc.
void typedSample(pm::Page& window, BaseSeries& series, const std::vector<float>& values, const SampleSteps& steps);
// Sample 2: Inp_Clear, the preferred numbers chosen with the R frame shown
// and optRN(rOption) set, the rows' defaults (before the R option when
// rowsFirst, after it otherwise), the range boxes given their defaults and
// the numbers between them listed, "Sample" and Calc. Nothing after the
// list when none could be made.
void preferredSample(pm::Page& window, BaseSeries& series, int rOption, bool rowsFirst, const SampleSteps& steps);

// Inp_Next once every row holds a value: Calc again after a first
// calculation, else the guidance "End_Inp" and cmdCalc shown.
void rowsComplete(pm::Page& window, const std::function<void()>& calc,
                  const std::function<void(const std::string& key)>& sousa);

// The end of Calc once the tables are printed: cmdDraw and the guidance
// "Calc" when the results can be drawn, otherwise no guide line pointing
// at a graph.
void offerGraph(pm::Page& window, bool drawable, const std::function<void(const std::string& key)>& sousa);
// The second window Form2 shown, current and cleared for a graph.
void openGraphPage();

// The value table from y 62.9 in pages: a table of up to 29 values (the
// last at y 181.7 below its five gaps) fits on one page; a longer one goes
// in pages of 25 (five blocks of five).
inline constexpr int kValueRowsOnOnePage = 29;
inline constexpr int kValueRowsPerPage = 25;
inline constexpr value_pages::Split kValueSplit{kValueRowsOnOnePage, kValueRowsPerPage};
// Pages of a table of n values.
int valuePages(int n);
// Values first..last (1-based) of page p (clamped to 1..valuePages).
using ValueRows = value_pages::Rows;
ValueRows valuePageRows(int n, int page);
using value_pages::addPageControls;
using value_pages::showPageControls;
using value_pages::turnPage;

// The page of its value table a window shows.
class ValuePages : public value_pages::Pages {
public:
    ValuePages() : Pages(kValueSplit) {}
};

}  // namespace size_series
