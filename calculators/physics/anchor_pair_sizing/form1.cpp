// The main window: the input rows, the base series and the menu.
#include <string>

#include "anchor_pair_sizing.h"
#include "catalogs/ball_bearings.h"
#include "cylinders/cylinder_catalog.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "program.h"
#include "resets/registry.h"
#include "size_series/input_rows.h"
#include "size_series/main_window.h"

namespace anchor_pair_sizing {

namespace {

namespace names = fw::names;

constexpr double kColumn = 205;

// clang-format off
constexpr size_series::InputRow kRows[] = {
    {"項目", "数値"},
    {" 指定 X1", "40"},
    {" 指定 X1 の 時 の Y", "2"},
    {" 指定 X2", "200"},
    {" 指定 X2 の 時 の Y", "5"},
    {" 小数点以下 の 桁数", "1"},
};
constexpr size_series::SeriesStyle kStyle{
    .typedCaption = "指定 数値 ", .endCaption = "指定 数値  インプット  完了",
    .listX = 30, .listY = 52, .cutDx = -8, .cutDy = 1,
    .listDecimals = 5, .listHeading = "",
    .previewsR = true, .printsRange = true, .setsRowDefaults = true, .emptiesRange = false,
    .boldEntryCaption = true, .rangeHidesReference = false, .endUnderEntry = false,
};
// clang-format on

void resetWindow() { Series.reset(); }
const resets::Entry kReset{"anchor_pair_sizing", resets::Layer::Programs, &resetWindow};

pm::Control& addButton(pm::Page& p, fw::ControlName name, const char* caption, double top) {
    return size_series::addCommandButton(p, name, caption, kColumn + 62, top);
}

void design(pm::Page& p) {
    fw::designMainWindow(p, {});
    size_series::addInputRows(p, kRows, kColumn, 12);
    addButton(p, names::cmdCalc, "計算", 17.3);
    auto& full = addButton(p, names::cmdDraw, "画面一杯のｸﾞﾗﾌ", 27.9);
    full.setFontSize(8);
    full.setWidth(25);
    Series.addControls(p, kColumn, 48, 20, 250);
    fw::addReferenceBox(p, kColumn, 150, 60);
    size_series::addTimerAndMenu(p);
}

void designWithHandlers(pm::Page& p) {
    design(p);
    Series.wire(p);
    size_series::wireWindow(p, {.startUp = startUp,
                                .calc = Calc,
                                .draw = Draw_Full,
                                .sousa = Sousa,
                                .leaveRow = fw::Inp_LostFocus,
                                .enterRow = inputRowEnter,
                                .menu = menu});
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);
size_series::BaseSeries Series(Form1, kStyle,
                               {.pageCleared =
                                    [] {
                                        if (pm::Control* draw = Form1.find(names::cmdDraw)) draw->setVisible(false);
                                    },
                                .nextInput = Inp_Next});

void Sousa(const std::string& key) { Series.Sousa(key); }

void startUp() {
    fw::Start_Up(Form1, fw::StartUpSteps{.program = kProgram,
                                         .loadCatalogs =
                                             [] {
                                                 catalogs::d_BeaBa();
                                                 cylinders::d_Cyl(cylinders::RowZero::CountAndColumns);
                                             },
                                         .settings =
                                             [] {
                                                 fw::nInp = 5;
                                                 fw::nInp_E = 1;
                                                 fw::nInp_M = 9;
                                                 Series.startUp();
                                                 for (int i = 1; i <= 5; ++i) fw::Inp_Def_Flag(i) = -1;
                                             },
                                         .title = "",
                                         .reset = Inp_Clear});
}

}  // namespace anchor_pair_sizing
