// The main window: the input rows, the base series and the menu.
#include <string>

#include "catalogs/ball_bearings.h"
#include "cylinders/cylinder_catalog.h"
#include "exponent_sweep_sizing.h"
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

namespace exponent_sweep_sizing {

namespace {

using pm::ControlKind;
namespace names = fw::names;

constexpr double kColumn = 205;

// clang-format off
constexpr size_series::InputRow kRows[] = {
    {"項目", "数値"},
    {" 指定 X", "80"},
    {" 指定 X の 時 の Y", "10"},
    {" 小数点以下 の 桁数", "1"},
    {" 常数 b  min", "0.1"},
    {" 常数 b  max", "2"},
};
constexpr size_series::SeriesStyle kStyle{
    .typedCaption = "その他の 数値 ", .endCaption = "その他の数値ｲﾝﾌﾟｯﾄ完了",
    .listX = 10, .listY = 52, .cutDx = -7, .cutDy = 1,
    .listDecimals = 1, .listHeading = "基準数値",
    .previewsR = false, .printsRange = false, .setsRowDefaults = false, .emptiesRange = true,
    .boldEntryCaption = false, .rangeHidesReference = true, .endUnderEntry = true,
};
// clang-format on

void resetWindow() { Series.reset(); }
const resets::Entry kReset{"exponent_sweep_sizing", resets::Layer::Programs, &resetWindow};

pm::Control& addButton(pm::Page& p, fw::ControlName name, const char* caption, double top) {
    return size_series::addCommandButton(p, name, caption, kColumn + 62, top);
}

void design(pm::Page& p) {
    fw::designMainWindow(p, {});
    auto& heading = p.add(ControlKind::Label, "lblHead");
    heading.setText("数値 = a * X^b + c");
    heading.setAutoSize(true);
    heading.setForeColor(0xFF);
    heading.setFontUnderline(true);
    heading.move(kColumn, 6.5);
    size_series::addInputRows(p, kRows, kColumn, 12);
    addButton(p, names::cmdCalc, "計算", 17.3);
    addButton(p, names::cmdDraw, "ｸﾞﾗﾌ 作成", 27.9);
    Series.addControls(p, kColumn, 48, 2.5f, 800);
    fw::addReferenceBox(p, kColumn, 150, 60);
    size_series::addTimerAndMenu(p);
}

void designWithHandlers(pm::Page& p) {
    design(p);
    Series.wire(p);
    size_series::wireWindow(p, {.startUp = startUp,
                                .calc = Calc,
                                .draw = Draw_Graph,
                                .sousa = Sousa,
                                .leaveRow =
                                    [](int i) {
                                        if (pm::Control* ref = Form1.find(names::fraRef)) ref->setVisible(false);
                                        fw::Inp_LostFocus(i);
                                    },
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

}  // namespace exponent_sweep_sizing
