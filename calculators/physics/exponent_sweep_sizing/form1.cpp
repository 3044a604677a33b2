// The main window: the input rows, the base series and the menu.
#include <string>

#include "exponent_sweep_sizing.h"
#include "fw/control_names.h"
#include "fw/input_rows.h"
#include "program.h"
#include "resets/registry.h"
#include "size_series/input_rows.h"
#include "size_series/main_window.h"

namespace exponent_sweep_sizing {

namespace {

namespace names = fw::names;

// clang-format off
constexpr size_series::InputRow kRows[] = {
    {"項目", "数値"},
    {" 指定 X", "80"},
    {" 指定 X の 時 の Y", "10"},
    {" 小数点以下 の 桁数", "1"},
    {" 常数 b  min", "0.1"},
    {" 常数 b  max", "2"},
};
// listDecimals is a fixed one place for the base list. The decimals the user enters in row 3 of
// kRows are a separate setting.
constexpr size_series::SeriesStyle kStyle{
    .typedCaption = "その他の 数値 ", .endCaption = "その他の数値ｲﾝﾌﾟｯﾄ完了",
    .listX = 10, .listY = 52, .cutDx = -7, .cutDy = 1,
    .listDecimals = 1, .listHeading = "基準数値",
    .previewsR = false, .printsRange = false, .setsRowDefaults = false, .emptiesRange = true,
    .boldEntryCaption = false, .rangeHidesReference = true, .endUnderEntry = true,
};
// clang-format on

void resetWindow() { Series.reset(); }
// Registers the reset under the program's own name, so a reset through the registry also covers
// Series, which lives as long as the process.
RESETS_ENTRY("exponent_sweep_sizing", resets::Layer::Programs, &resetWindow);

// The handlers look up Form1 and Series by name when an event fires; only the page passed in is
// designed and wired here.
void designWithHandlers(pm::Page& p) {
    size_series::designWindow(p, Series,
                              {.rows = kRows,
                               .heading = "数値 = a * X^b + c",
                               .drawCaption = "ｸﾞﾗﾌ 作成",
                               .xMinDefault = 2.5f,
                               .xMaxDefault = 800,
                               .pagedValues = true});
    // Wiring follows designWindow because the handlers belong to controls that the design puts on
    // the page.
    Series.wire(p);
    // The page controls pass their option number on to showValuePage. With 45 base values, option
    // 1 shows rows 1 to 25 and option 2 rows 26 to 45.
    size_series::wirePageControls(p, showValuePage);
    size_series::wireWindow(p, {.startUp = startUp,
                                .calc = Calc,
                                .draw = Draw_Graph,
                                .sousa = Sousa,
                                .leaveRow =
                                    [](int i) {
                                        // find can return null, hence the test before hiding the
                                        // reference box; the framework's own lost-focus step runs
                                        // either way.
                                        if (pm::Control* ref = Form1.find(names::fraRef)) ref->setVisible(false);
                                        fw::Inp_LostFocus(i);
                                    },
                                .enterRow = inputRowEnter,
                                .menu = menu});
}

}  // namespace

// Form1 must stay above Series: objects in one source file are constructed in order of definition,
// and Series takes Form1 in its constructor.
pm::Page Form1("Form1", designWithHandlers);
size_series::BaseSeries Series(Form1, kStyle, size_series::seriesHooks(Form1, Inp_Next));

void Sousa(const std::string& key) { Series.Sousa(key); }

// Inp_Clear is handed over as the clearing step, the same function the samples use, so both begin
// from equally cleared rows.
void startUp() { size_series::startUp(Form1, Series, kProgram, Inp_Clear); }

}  // namespace exponent_sweep_sizing
