/*
 * Sets up the main window and its menu. design() adds the controls and connects the events:
 * loading runs startUp(), which hands over Draw_Life_Table as the reset step, the timer hides the
 * hints, and a menu click goes to menu(). From there the user reaches the read-me page, the worked
 * example, printing or the end of the program.
 */
#include <string>

#include "ball_bearings/data_6300.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/messages.h"
#include "fw/page_design.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "program.h"
#include "wheel_rim_fatigue.h"

namespace wheel_rim_fatigue {

namespace {

using pm::ControlKind;
namespace names = fw::names;

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings = [] { fw::nInp = 0; },
                            .title = std::string("機械要素    ") + "( SI 単位 )",
                            .reset = Draw_Life_Table,
                        });
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    fw::addHintTimer(p, 2000, true);
    // The first caption names the menu bar itself; the other four belong to commands 1 to 4.
    static const char* const captions[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "       Read Me", "       例題", "       印刷", "       終了"};
    fw::addMenu(p, names::mnu_Form1, captions);
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { fw::runOnWindow(Form1, [n] { menu(n); }); });
}

}  // namespace

pm::Page Form1("Form1", design);

void menu(int n) {
    // The order has to match the captions in design(): 1 read-me, 2 example, 3 print, 4 end.
    static const fw::MenuBar kBar{
        .commands = {[] { fw::Show_Read_Me([] { ball::Read_Me_6300(); }); }, Draw_Example, fw::Printer_Print,
                     fw::endProgram},
    };
    fw::runMenu(Form1, kBar, n);
}

}  // namespace wheel_rim_fatigue
