/*
 * Carries out the main window's menu commands and supplies its guidance texts. menu() hands the
 * chosen number to fw::runMenu with a fixed command list, whose order has to follow the captions
 * set in design(). Sousa looks up a key in one guide table shared by all calls.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/window_commands.h"
#include "rail_tread_capacity.h"

namespace rail_tread_capacity {
namespace {

namespace names = fw::names;

void sample() {
    // Resetting comes first, since it would otherwise wipe the defaults; the calculation comes
    // last because it needs the four filled rows.
    Re_Inp();
    fw::writeDefaults(Form1, 4);
    Calc_Rail_Window();
}

// The three buttons stay off the printout and come back after it.
void print() {
    const char* const buttons[] = {"cmdData", "cmdDraw", "cmdCalc"};
    // Remembers the state of each button, so that one hidden before printing stays hidden
    // afterwards.
    bool shown[3] = {};
    for (int k = 0; k < 3; ++k)
        if (pm::Control* b = Form1.find(buttons[k])) {
            shown[k] = b->visible();
            b->setVisible(false);
        }
    fw::Printer_Print();
    for (int k = 0; k < 3; ++k)
        if (pm::Control* b = Form1.find(buttons[k])) b->setVisible(shown[k]);
}

const fw::GuideTable& table() {
    // Built on the first call and then kept. This way it does not depend on whether Form1, a
    // global of another source file, is constructed before the globals here.
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1),
                fw::toCalculateGuide("End_Inp"),
                fw::toMenuGuide("End"),
                {.key = "optUse", .focusToEsc = true, .lines = fw::fixedLines({"文字訂正"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

void Read_Me_Page() {
    // Makes the Read Me page the current target before the fw:: text calls below; cls then removes
    // what an earlier opening left on it.
    fw::PubObj = &fw::Form_Read_Me;
    fw::Form_Read_Me.show();
    fw::Form_Read_Me.cls();
    fw::Tx_X = 10;
    fw::Tx_Y = 15;
    struct Line {
        float colour, gap;
        double size;
        const char* text;
    };
    // clang-format off
    static const Line kLines[] = {
        {-3, 0, -11, "鋼製ホイール の 許容負荷のプログラムです。"},
        {0, 3, 0, "ヘル応力から求めた許容面圧応力から 許容負荷を求めます。"},
        {0, 2, 0, "単位 　Hr レール   硬度    (HB)"},
        {0, 2, 0, "       Hw ホイール 硬度    (HB)"},
        {0, 2, 0, "       Dw ホイール 外径    (mm)"},
        {0, 2, 0, "       Bw ホイール 有効巾  (mm)"},
        {0, 2, 0, "       Sc 許容面圧圧縮応力 (kgf/mm^2)"},
        {3, 4, 0, "硬度換算式"},
        {3, 2, 0, "HB = 48.05 * 2.7183 ^ (0.03961 * HRC) + 134.2"},
        {0, 4, 0, "許容面圧圧縮応力 (kgf)   Sc = 0.14 * (Hr + Hw) - 7 "},
    };
    // clang-format on
    for (const Line& l : kLines) fw::Moji_Next(l.colour, l.gap, l.size, l.text);
    // Placed from Tx_Y, which the loop has moved down line by line, so the formula has to follow
    // the text.
    fw::Bunsuu_S(0, 10, fw::Tx_Y + 15, 0, "F =", "Dw * Bw * Sc ^ 2", "7340");
    // The unit goes where the fraction ended, so nothing may be drawn between these two calls.
    fw::Moji_XY(0, fw::LastX, fw::LastY, 0, "(kgf)");
}

void menu(int n) {
    static const fw::MenuBar kBar{.commands = {sample, Read_Me_Page, print, fw::endProgram}, .hidesReference = true};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace rail_tread_capacity
