/*
 * Assembles a size-series window: it places the controls, connects page events to the window's own
 * functions, and supplies the start-up steps and menu commands. designWindow creates the controls
 * that the handlers and hooks later look up by name. Most handlers first make their page the
 * current one through fw::PubObj and then call the function they were given. Start-up loads the
 * catalogs and sets the row counts that the list and input code rely on.
 */
#include "size_series/main_window.h"

#include <utility>

#include "catalogs/ball_bearings.h"
#include "cylinders/cylinder_catalog.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "size_series/read_me.h"
#include "size_series/window_steps.h"

namespace size_series {

namespace names = fw::names;

// The button starts hidden; whoever finds the input complete has to show it.
pm::Control& addCommandButton(pm::Page& p, fw::ControlName name, const char* caption, double left, double top) {
    auto& b = p.add(pm::ControlKind::CommandButton, name);
    b.setText(caption);
    b.move(left, top, 22, 6.5);
    b.setVisible(false);
    return b;
}

void addTimerAndMenu(pm::Page& p) {
    auto& timer = p.add(pm::ControlKind::Timer, names::Timer1);
    timer.setEnabled(false);
    // The first caption is the menu's title. The six after it stand in the same order as the
    // commands in runMenu, so the two lists must be changed together.
    static const char* const menuCaptions[] = {"(ﾒﾆｭ-ﾊﾞｰ)",    "        再入力", "     Sample", "     Sample 2",
                                               "     Read Me", "     印刷",      "     終了"};
    fw::addMenu(p, names::mnu_Form1, menuCaptions);
}

// Each handler takes its own copy of the function it calls, so events need not live on after this
// call. The page is held by pointer and must.
void wireWindow(pm::Page& window, const WindowEvents& events) {
    pm::Page* page = &window;
    auto onWindow = [page](const std::function<void()>& work) {
        fw::PubObj = page;
        work();
    };
    window.on(pm::Event::Load, "", [start = events.startUp](int) { start(); });
    window.on(pm::Event::Close, "", [](int) { fw::endProgram(); });
    window.on(pm::Event::Click, names::cmdCalc, [onWindow, calc = events.calc](int) { onWindow(calc); });
    // Called without onWindow, so draw cannot count on fw::PubObj having been set here.
    window.on(pm::Event::Click, names::cmdDraw, [draw = events.draw](int) { draw(); });
    window.on(pm::Event::GotFocus, names::txtInp, [onWindow, sousa = events.sousa](int i) {
        // Capturing by reference is enough, because onWindow runs the work before it returns.
        onWindow([&sousa, i] {
            sousa("txtInp" + fw::NumText(i));
            fw::Inp_GotFocus(i);
        });
    });
    window.on(pm::Event::LostFocus, names::txtInp,
              [onWindow, leave = events.leaveRow](int i) { onWindow([&leave, i] { leave(i); }); });
    window.onKey(names::txtInp, [onWindow, enter = events.enterRow](int i, int& key) {
        if (key != pm::kKeyEnter) return;
        key = 0;
        onWindow([&enter, i] { enter(i); });
    });
    window.on(pm::Event::Click, names::mnu_Form1,
              [onWindow, menu = events.menu](int n) { onWindow([&menu, n] { menu(n); }); });
}

void wirePageControls(pm::Page& window, std::function<void(int option)> show) {
    pm::Page* page = &window;
    window.on(pm::Event::Click, "optPrint", [page, show = std::move(show)](int i) {
        // Only the option that is now switched on calls show; a missing or cleared one is ignored.
        if (pm::Control* o = page->find("optPrint", i); o && o->value() != 0) show(i);
    });
}

// Places everything in one column at 205, with the buttons 62 further right, just past the input
// rows, which are 60 wide. Heading and page controls are added only when the design asks for them.
void designWindow(pm::Page& p, const BaseSeries& series, const WindowDesign& design) {
    constexpr double kColumn = 205, kButtons = kColumn + 62;
    fw::designMainWindow(p, {});
    if (design.heading) {
        auto& heading = p.add(pm::ControlKind::Label, "lblHead");
        heading.setText(design.heading);
        heading.setAutoSize(true);
        heading.setForeColor(0xFF);
        heading.setFontUnderline(true);
        heading.move(kColumn, 6.5);
    }
    addInputRows(p, design.rows, kColumn, 12);
    // Input row i starts at 12 + 5.3 * i, so 17.3 puts this button level with row 1 and 27.9 puts
    // the next one level with row 3. A change of row height means changing these too.
    addCommandButton(p, names::cmdCalc, "計算", kButtons, 17.3);
    addCommandButton(p, names::cmdDraw, design.drawCaption, kButtons, 27.9);
    series.addControls(p, kColumn, 48, design.xMinDefault, design.xMaxDefault);
    fw::addReferenceBox(p, kColumn, 150, 60);
    addTimerAndMenu(p);
    if (design.pagedValues) addPageControls(p, kColumn, 114);
}

// pageCleared runs when the list is reprinted or emptied. It hides the draw button and the page
// frame, which belong to the earlier result, until they are shown again.
SeriesHooks seriesHooks(pm::Page& window, std::function<void()> nextInput) {
    pm::Page* page = &window;
    return {.pageCleared =
                [page] {
                    if (pm::Control* draw = page->find(names::cmdDraw)) draw->setVisible(false);
                    if (pm::Control* pages = page->find("fraPrint")) pages->setVisible(false);
                },
            .nextInput = std::move(nextInput)};
}

void startUp(pm::Page& window, BaseSeries& series, const fw::Program& program, std::function<void()> reset) {
    fw::Start_Up(window, fw::StartUpSteps{.program = program,
                                          .loadCatalogs =
                                              [] {
                                                  catalogs::d_BeaBa();
                                                  cylinders::d_Cyl(cylinders::RowZero::CountAndColumns);
                                              },
                                          .settings =
                                              [&series] {
                                                  // Five input rows and one entry column. The list
                                                  // code sizes its rows by nInp_E, and the guide and
                                                  // row code go by nInp.
                                                  fw::nInp = 5;
                                                  fw::nInp_E = 1;
                                                  fw::nInp_M = 9;
                                                  series.startUp();
                                                  // With -1 an empty row takes its default in takeRow
                                                  // even outside AN_Mode.
                                                  for (int i = 1; i <= 5; ++i) fw::Inp_Def_Flag(i) = -1;
                                              },
                                          .title = "",
                                          .reset = std::move(reset)});
}

// The first command writes the defaults into the rows before it starts the window again. The
// entries refer to commands, which must stay alive while the menu runs.
void runMenu(pm::Page& window, int n, const MenuCommands& commands) {
    pm::Page* page = &window;
    const fw::MenuBar bar{.commands = {[page, &commands] {
                                           fillRowsWithDefaults(*page, commands.rows);
                                           commands.startUp();
                                       },
                                       commands.sample, commands.sample2,
                                       [&commands] { Read_Me_Text(commands.twoPoints); },
                                       [page] { printWithoutDrawButton(*page); }, fw::endProgram}};
    fw::runMenu(window, bar, n);
}

}  // namespace size_series
