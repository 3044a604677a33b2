#include <string>

#include "ball_bearings/bearing_section.h"
#include "ball_bearings/formula_sheet.h"
#include "ball_bearings/single_selection.h"
#include "bearing_reference/life_tables.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/text.h"
#include "fw/window_commands.h"
#include "groove_single_sizer.h"
#include "svc/services.h"

namespace groove_single_sizer {

namespace {

namespace names = fw::names;

// The sheet and the sample notes keep below and left of the reference box
// (67..104 mm down, right of x 82), which a new shock class shows over them.
constexpr float kSheetX = 25, kSheetY = 106;
constexpr float kNotesX = 5, kNotesY = 88;
constexpr int kSample1 = 2, kSample2 = 3;

float rowValue(int i) { return fw::rowValue(Form1, i); }

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

// The caption value of the set button of an option group, 0 when none is
// set; a group of several: the last set one wins.
float setCaptionValue(const std::string& name, int last) {
    float v = 0;
    for (int i = 1; i <= last; ++i)
        if (pm::Control* o = Form1.find(name, i); o && o->value() != 0) v = fw::CSng(fw::Val(o->text()));
    return v;
}

float chosenSafety() {
    static const float kLevels[] = {0.5f, 1, 2};
    for (int i = 1; i <= 3; ++i)
        if (pm::Control* o = Form1.find("optEfo", i); o && o->value() != 0) return kLevels[i - 1];
    return 0;
}

// The notes under a sample's sheet: which catalog example it is.
void sampleNotes() {
    if (Menu_Last != kSample1 && Menu_Last != kSample2) return;
    const bool first = Menu_Last == kSample1;
    fw::Moji_XY(
        first ? 1 : 3, kNotesX, kNotesY, -11,
        first ? "ｶﾀﾛｸﾞの (例1) ｽﾗｽﾄ負荷の ない時の ｻﾝﾌﾟﾙ です" : "ｶﾀﾛｸﾞの (例2) ｽﾗｽﾄ負荷の ある時の ｻﾝﾌﾟﾙ です");
    fw::Moji_XY(0, kNotesX, kNotesY + 5, -10, "呼び が 6208 の列が ｻﾝﾌﾟﾙと同じﾃﾞｰﾀです");
    fw::Moji_XY(0, kNotesX, kNotesY + 10, -10, first ? "Sample 2  をｸﾘｯｸしてみて下さい" : "Sample 1  をｸﾘｯｸしてみて下さい");
}

// Every input box its default; the choices of the catalog's examples.
void sample(bool withAxialLoad) {
    Re_Input();
    fw::writeDefaults(Form1, 5);
    if (!withAxialLoad)
        if (pm::Control* b = Form1.find(names::txtInp, 2)) b->setText(fw::Str_Keta8(0));
    for (const auto& [name, index] : {std::pair<const char*, int>{"optTyp", 1}, {"optEf1", 1}, {"optEfo", 2}})
        if (pm::Control* o = Form1.find(name, index)) o->setValue(1);
    Calc();
}

// Whether a series of the last sheet carries the failure marks.
bool failureMarked() {
    for (int s = 1; s <= 3; ++s)
        if (!fw::Head_Txt(2, s).empty()) return true;
    return false;
}

}  // namespace

void Draw_Base() {
    fw::PubObj = &Form1;
    Form1.cls();
    if (pm::Control* ref = Form1.find(names::fraRef)) ref->setVisible(false);
    fw::hideUseCut(&Form1);
    drawing::Ko = 1.5f;
    ball::gBeaBa(.9001f, 52.5f, 187.5f, 0, 6305);
    drawing::Gi(1.0001f, 52.5f, 153.5f, 52.5f, 221.5f);
    drawing::Gi(1.0001f, 40.5f, 187.5f, 64.5f, 187.5f);
    drawing::Gi(1.9001f, 44, 167.5f, 44, 207.5f);
    drawing::Gi(1.9001f, 61, 167.5f, 61, 207.5f);
}

void Calc() {
    fw::PubObj = &Form1;
    focusEsc();
    ++fw::nCALC;
    if (pm::Control* calc = Form1.find(names::cmdCalc)) calc->setVisible(false);
    Draw_Base();
    Ef = setCaptionValue("optEf1", 3);
    if (float v = setCaptionValue("optEf2", 4); v != 0) Ef = v;
    if (float v = setCaptionValue("optEf3", 4); v != 0) Ef = v;
    Efo = chosenSafety();
    if (Ef == 0 || Efo == 0) {
        svc::services().msgBox("Ef = " + fw::NumTextSigned(Ef) + "   Efo = " + fw::NumTextSigned(Efo), svc::kOkOnly,
                               "Sub Calc");
        return;
    }
    const float Fr = rowValue(1), Fa = rowValue(2), dMin = rowValue(3), n = rowValue(4), Lh = rowValue(5);
    if (Fr == 0) {
        svc::services().msgBox("Fr = 0", svc::kOkOnly, "Private Sub Calc");
        return;
    }
    // A refused argument has had its message: no sheet, not the last one
    // again as if it were the new result.
    if (!ball::cBeaBa_1(dMin, Ef, Efo, Fr, Fa, n, Lh)) return;
    // The printer prints header lines 1 and 2 with row 1 on line 2: the
    // failure marks of a series take a second header line.
    fw::PrintiL_V(kSheetX, kSheetY, 10, 0, failureMarked() ? 2 : 1, 1, 18, 3, 15, 15);
    sampleNotes();
    Sousa("End");
}

void menu(int n) {
    static const fw::MenuBar kBar{.commands = {Re_Input, [] { sample(false); }, [] { sample(true); }, ball::Siki_BeaBa,
                                               bearing_reference::Life_Bearing_Table, fw::Printer_Print,
                                               fw::endProgram}};
    static_assert(kSample1 == 2 && kSample2 == 3, "the samples are entries 2 and 3");
    Menu_Last = n;
    fw::runMenu(Form1, kBar, n);
}

}  // namespace groove_single_sizer
