/*
 * Runs the window's menu commands by number, counted from 1, so menu(2) is the sample. The sample
 * bypasses the entry boxes: it writes masses straight into E_, calculates with the same Calc_Nc as
 * the window, and then adds reference figures to the page.
 */
#include "axle_whirl_sizer.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/window_commands.h"
#include "mass_checks.h"

namespace axle_whirl_sizer {
namespace {

// The defaults, 35 kg at 750 mm and 55 kg at 1750 mm, and the textbook's
// figures for them beside the results.
void sample() {
    Restart_Input();
    fw::writeDefaults(Form1, 4);
    readInputs();
    fw::E_(1, 1) = 35;
    fw::E_(1, 2) = 750;
    fw::E_(2, 1) = 55;
    fw::E_(2, 2) = 1750;
    // The rows were written directly, so the count must be set by hand before Calc_Nc reads the
    // list.
    fw::Ei_MAX = 2;
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* l = Form1.find(fw::names::lblRem, i)) l->setVisible(false);
    Calc_Nc();
    float y = 146;
    fw::Moji_XY(3, 11, y, -10, "ｻﾝﾌﾟﾙﾃﾞ-ﾀを変更せずに計算した時 教科書では");
    fw::Moji_XY(0, 11, y += 5, -10, "軟鋼 Dia=50 の時");
    fw::Moji_XY(0, 11, y += 5, 10, "軸          のみの危険回転速度 = 1194.2");
    fw::Moji_XY(0, 11, y += 5, 10, "35(kg)の質量のみの危険回転速度 = 936.3");
    fw::Moji_XY(0, 11, y += 5, 10, "55(kg)の質量のみの危険回転速度 = 955.4");
    fw::Moji_XY(3, 11, y += 5, -10, "総合              危険回転速度 = 592");
}

// The add button stays off the printout.
void print() {
    pm::Control* add = Form1.find("cmdAdd");
    const bool shown = add && add->visible();
    if (add) add->setVisible(false);
    fw::Printer_Print();
    // Puts back the earlier state instead of always showing the button, so one hidden before
    // printing stays hidden.
    if (add) add->setVisible(shown);
}

}  // namespace

void menu(int n) {
    static const fw::MenuBar kBar{
        .commands = {Restart_Input, sample, [] { fw::Show_Read_Me(Read_Me_Page); }, print, fw::endProgram}};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace axle_whirl_sizer
