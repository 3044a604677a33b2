/*
 * Runs the window's menu commands and draws the page that explains the power formula. The command
 * table goes to the framework's runner together with the window and the chosen number. Both sample
 * entries share one reset-and-fill step; the first then picks a service condition and calculates,
 * while the second stops so that the user has to pick one.
 */
#include <cmath>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/window_commands.h"
#include "sprocket_torque_sizing.h"

namespace sprocket_torque_sizing {

namespace {

namespace names = fw::names;

// A fresh start with the defaults in the boxes.
void defaultInputs() {
    // The reset comes first so that it cannot undo the defaults written after it.
    Re_Input();
    fw::writeDefaults(Form1, kInputRows);
}

// The allowable motor power of a chain and its worked example.
void writeReadMe() {
    constexpr float x = 16;
    fw::Moji_XY(1, x, 11, 10, std::string("許容 ﾓ-ﾀ 動力 = Kr * kPM * Z^1.08 * N^0.905 / Kf") + " (kw)");
    fw::Moji_XY(0, x, 17, 10, "Kr = 多列係数");
    fw::Moji_XY(0, x, 22, 10, "Z  = 小ｽﾌﾟﾛｹｯﾄ歯数");
    fw::Moji_XY(0, x, 27, 10, "N  = 小ｽﾌﾟﾛｹｯﾄ回転数(rpm)");
    fw::Moji_XY(0, x, 32, 10, "Kf = 負荷係数");
    fw::Moji_XY(0, x, 40, 10, "(ex) Kr * kPM = 0.00368  ");
    fw::Moji_XY(0, x, 45, 10, "     Z = 15              ");
    fw::Moji_XY(0, x, 50, 10, "     N = 200 (rpm)       ");
    fw::Moji_XY(0, x, 55, 10, "     Kf = 1              ");
    // Computed from the figures printed above it, the last 1 being Kf: about 8.288, shown as 8.29
    // kW.
    const float power = fw::Pround_Sig(0.00368 * std::pow(15.0, 1.08) * std::pow(200.0, 0.905) / 1, 3);
    fw::Moji_XY(0, x, 60, 10, "    の時  " + std::string("許容 ﾓ-ﾀ 動力 = ") + fw::NumTextSigned(power) + " (kw)");
}

}  // namespace

void menu(int n) {
    // Commands follow the order of the menu captions, counted from 1: menu(2) runs the first
    // sample.
    static const fw::MenuBar kBar{
        .commands = {
            Re_Input,
            [] {
                defaultInputs();
                // Its click runs: the smooth drive, Kf 1.
                if (pm::Control* o = Form1.find("optKuse", 1)) o->setValue(1);
                // Runs after the option is set, since Kf is 0 until a condition is chosen.
                Calc();
            },
            [] {
                defaultInputs();
                // No condition is set here, so the check ends by asking for it.
                Inp_Chk_Next();
            },
            [] { fw::Show_Read_Me(writeReadMe); },
            fw::Printer_Print,
            fw::endProgram,
        },
        .hidesReference = true,
    };
    fw::runMenu(Form1, kBar, n);
}

}  // namespace sprocket_torque_sizing
