// The main window: the input rows, the base series and the menu.
#include <string>

#include "anchor_pair_sizing.h"
#include "fw/control_names.h"
#include "fw/input_rows.h"
#include "program.h"
#include "resets/registry.h"
#include "size_series/input_rows.h"
#include "size_series/main_window.h"

namespace anchor_pair_sizing {

namespace {

namespace names = fw::names;

// clang-format off
constexpr size_series::InputRow kRows[] = {
    {"項目", "数値"},
    {" 指定 X1", "40"},
    {" 指定 X1 の 時 の Y", "2"},
    {" 指定 X2", "200"},
    {" 指定 X2 の 時 の Y", "5"},
    {" 小数点以下 の 桁数", "1"},
};
// With this style a chosen R series is listed at once, R 20 as its 21 numbers from 1 to 10, and a
// chosen base series makes its ends the defaults of X1 and X2, such as 30 and 360.
constexpr size_series::SeriesStyle kStyle{
    .typedCaption = "指定 数値 ", .endCaption = "指定 数値  インプット  完了",
    .listX = 30, .listY = 52, .cutDx = -8, .cutDy = 1,
    .listDecimals = 5, .listHeading = "",
    .previewsR = true, .printsRange = true, .setsRowDefaults = true, .emptiesRange = false,
    .boldEntryCaption = true, .rangeHidesReference = false, .endUnderEntry = false,
};
// clang-format on

void resetWindow() { Series.reset(); }
// Hands over the function's address only; Series, defined further down, is first used when the
// reset runs.
RESETS_ENTRY("anchor_pair_sizing", resets::Layer::Programs, &resetWindow);

void design(pm::Page& p) {
    size_series::designWindow(p, Series,
                              {.rows = kRows,
                               .drawCaption = "画面一杯のｸﾞﾗﾌ",
                               .xMinDefault = 20,
                               .xMaxDefault = 250,
                               .pagedValues = true});
    // Its caption in 8 points fits the column's 22 mm, which ends inside
    // the window.
    p.find(names::cmdDraw)->setFontSize(8);
}

// The controls are laid out first and the handlers attached afterwards, as there is nothing to
// attach them to before design has run.
void designWithHandlers(pm::Page& p) {
    design(p);
    Series.wire(p);
    size_series::wirePageControls(p, showValuePage);
    size_series::wireWindow(p, {.startUp = startUp,
                                .calc = Calc,
                                .draw = Draw_Full,
                                .sousa = Sousa,
                                .leaveRow = fw::Inp_LostFocus,
                                .enterRow = inputRowEnter,
                                .menu = menu});
}

}  // namespace

// Must stay above Series: objects in one source file are constructed in the order of their
// definitions, and Series is given Form1. The design function in turn uses Series, so it may run
// only once both exist.
pm::Page Form1("Form1", designWithHandlers);
size_series::BaseSeries Series(Form1, kStyle, size_series::seriesHooks(Form1, Inp_Next));

void Sousa(const std::string& key) { Series.Sousa(key); }

void startUp() { size_series::startUp(Form1, Series, kProgram, Inp_Clear); }

}  // namespace anchor_pair_sizing
