// The main window: the input rows, the base series and the menu.
#include <string>

#include "anchor_pair_sizing.h"
#include "catalogs/ball_bearings.h"
#include "cylinders/cylinder_catalog.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "program.h"
#include "resets/registry.h"
#include "size_series/input_rows.h"

namespace anchor_pair_sizing {

namespace {

using pm::ControlKind;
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
    auto& b = p.add(ControlKind::CommandButton, name);
    b.setText(caption);
    b.move(kColumn + 62, top, 22, 6.5);
    b.setVisible(false);
    return b;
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
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setEnabled(false);
    static const char* const menuCaptions[] = {"(ﾒﾆｭ-ﾊﾞｰ)",    "        再入力", "     Sample", "     Sample 2",
                                               "     Read Me", "     印刷",      "     終了"};
    fw::addMenu(p, names::mnu_Form1, menuCaptions);
}

void onForm1(const std::function<void()>& work) {
    fw::PubObj = &Form1;
    work();
}

void designWithHandlers(pm::Page& p) {
    design(p);
    Series.wire(p);
    p.on(pm::Event::Load, "", [](int) { startUp(); });
    p.on(pm::Event::Close, "", [](int) { fw::endProgram(); });
    p.on(pm::Event::Click, names::cmdCalc, [](int) { onForm1(Calc); });
    p.on(pm::Event::Click, names::cmdDraw, [](int) { Draw_Full(); });
    p.on(pm::Event::GotFocus, names::txtInp, [](int i) {
        onForm1([i] {
            Sousa("txtInp" + std::to_string(i));
            fw::Inp_GotFocus(i);
        });
    });
    p.on(pm::Event::LostFocus, names::txtInp, [](int i) { onForm1([i] { fw::Inp_LostFocus(i); }); });
    p.onKey(names::txtInp, [](int i, int& key) {
        if (key != pm::kKeyEnter) return;
        key = 0;
        onForm1([i] { inputRowEnter(i); });
    });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { onForm1([n] { menu(n); }); });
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
