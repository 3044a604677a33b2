/*
 * Lets the user pick a steel section and writes its Ix and Zx into the input rows of the window
 * that asked for it. openPicker notes that window and shows Form3; choosing a family lists its
 * sections, and adopting a row or entering an accepted thickness and height ends in handBack. The
 * list passes between these steps in the shared fw tables R_ and R_Txt with the row count Ri_MAX,
 * so a family must be listed before a row can be adopted. Going back by the menu or closing the
 * window runs backToCaller, which writes nothing.
 */
#include "form3.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "picker_list.h"
#include "pictograms.h"
#include "resets/registry.h"
#include "svc/services.h"
#include "windows.h"

namespace flexure_case_workbench {
namespace {

using pm::ControlKind;
namespace names = fw::names;

constexpr int kAdoptButtons = 50;
constexpr const char* kFlatBarTitle = "Private Sub txtFB_KeyPress";

pm::Page* gCaller = nullptr;  // the window that opened the picker
// 0 means not entered yet; flatBarKey hands a section back only when both are set.
float gT = 0, gH = 0;         // last accepted flat-bar thickness and height

void resetPicker() {
    gCaller = nullptr;
    gT = gH = 0;
}
RESETS_ENTRY("flexure_case_workbench picker", resets::Layer::Programs, &resetPicker);

void showOnForm3(std::string_view name, bool on, int index = -1) {
    if (pm::Control* c = Form3.find(name, index)) c->setVisible(on);
}
// An empty text hides the line, so one call both writes and clears.
void guideLine(int i, const std::string& text) {
    if (pm::Control* c = Form3.find(names::lblSousa, i)) {
        c->setText(text);
        c->setVisible(!text.empty());
    }
}

const fw::GuideTable& guide() {
    static const fw::GuideTable t{
        {{.key = "EY",
          .focusToEsc = true,
          .lines = fw::fixedLines(
              {"材質 を 指定して下さい", "", "ﾏｳｽの矢印を 材質 の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"})}},
        "Private Sub Sousa"};
    return t;
}

// Rows of the caller that receive Ix and Zx, by the case that opened it.
struct Target {
    int ixRow, zxRow;
};
// Must agree with the row order of the calling window: cases with one load row have Ix and Zx in
// rows 2 and 3, while the two moments of case 16 move them to 3 and 4. A wrong pair would
// overwrite a load or the beam length.
Target targetOf(int typ) {
    if (typ == 25) return {2, 3};
    if (typ == 26) return {4, 5};
    if (typ == 16) return {3, 4};
    return {2, 3};
}

// Leaves without a choice; the rows of the caller stay as they were. With no caller noted, the
// main form is shown instead.
void backToCaller() {
    pm::Page* caller = gCaller ? gCaller : fw::MainForm;
    Form3.unload();
    fw::PubObj = caller;
    if (caller) caller->show();
}

// Writes Ix and Zx into the caller's rows, closes the picker and shows the
// caller with its calculate button.
void handBack(float Ix, float Zx, bool redrawHeading) {
    pm::Page* caller = gCaller;
    const Target t = targetOf(static_cast<int>(TYP));
    if (caller) {
        if (pm::Control* c = caller->find(names::txtInp, t.ixRow)) c->setText(fw::Str_Keta8(Ix));
        if (pm::Control* c = caller->find(names::txtInp, t.zxRow)) c->setText(fw::Str_Keta8(Zx));
    }
    Form3.unload();
    fw::PubObj = caller;
    if (!caller) return;
    // The values were written directly, without the Enter that normally leads to CHECK_INPUT, so
    // the button is shown here.
    if (pm::Control* c = caller->find(names::cmdCalc)) c->setVisible(true);
    // Only the heading drawing of Form2 is known here; any other caller keeps its page as it is.
    if (redrawHeading && caller == &Form2) {
        caller->cls();
        gMidasi_2(20, 160, 50);
    }
    caller->show();
}

// Draws the listed family as a table and sets an adopt button beside each shown row. It reads what
// listFamily left in the tables, with the family number in R_(0, 1).
void Print_R_Form3() {
    if (fw::Ri_MAX == 0) {
        svc::services().msgBox("プリントする結果がありません", svc::kOkOnly, "Form3 Private Sub Print_R");
        return;
    }
    Form3.cls();
    fw::Moji_XY_M4(0, 100, 10, 10, "k min = 最小回転半径");
    fw::Moji_XY_M4(0, 150, 10, 10, "ﾃﾞ-ﾀ個数 = " + fw::NumTextSigned(fw::Ri_MAX));
    const int k = static_cast<int>(fw::R_(0, 1));
    // All rows are copied to the output table, but no more than kPickerShownRows are drawn and
    // given buttons.
    const int n = std::min<int>(kPickerShownRows, fw::Ri_MAX);
    for (int r = 1; r <= fw::Ri_MAX; ++r) {
        fw::O_Txt(r, 1) = fw::R_Txt(r, 1);
        for (int j = 2; j <= 4; ++j) fw::O_(r, j) = fw::R_(r, j);
        // The last column is printed by size, whatever the sign in the table.
        fw::O_(r, 5) = std::fabs(fw::R_(r, 5));
    }
    // decimals is -1 for the first column, which is text from O_Txt; the others give the decimals
    // of a number.
    struct Column {
        const char *h1, *h2;
        int decimals, width;
    };
    const Column columns[5] = {{"呼び", "    ", -1, familyColumnWidth(k)},
                               {"Ix", "cm^4", 1, 9},
                               {"Zx", "cm^3", 1, 7},
                               {"単重", "kg/m", 2, 8},
                               {"k min", " cm ", 2, 7}};
    for (int j = 1; j <= 5; ++j) {
        fw::Head_Txt(1, j) = columns[j - 1].h1;
        fw::Head_Txt(2, j) = columns[j - 1].h2;
        fw::Col_Keta(j) = static_cast<int16_t>(columns[j - 1].decimals);
        fw::Col_Width(j) = static_cast<int16_t>(columns[j - 1].width);
    }
    // Columns as wide as their values, each kept clear of the rule after it.
    fw::fitColumnWidths(2, 5, 1, n, 2, 10);
    // Sets the space that parts the list into groups; it starts at 2 because a row is compared
    // with the one before it. Family 1 starts a group where Ix drops, some families where the
    // number in column 1 rises, and 6 to 9 after every fifth row, at r = 6, 11, 16 and so on.
    for (int r = 2; r <= std::min(40, n); ++r) {
        bool rule = false;
        if (k == 1) rule = fw::R_(r - 1, 2) > fw::R_(r, 2);
        if (k == 2 || k == 3 || k == 4 || k == 10 || k == 11) rule = fw::R_(r, 1) > fw::R_(r - 1, 1);
        if (k == 5)
            rule = r == 3 || r == 5 || r == 10 || r == 13 || r == 21 || r == 22 || r == 28 || r == 34 || r == 37;
        if (k >= 6 && k <= 9) rule = (r - 1) % 5 == 0;
        if (rule) fw::Row_Space(r) = 0.5f;
    }
    fw::PrintJL_2(50, 10, 10, 0, 2, -1, n, 5);
    fw::Row_Flag_Clr();
    if (fw::Ri_MAX != 1) {
        if (pm::Control* use = Form3.find(names::lblUse)) {
            use->move(42, 15);
            use->setVisible(true);
        }
        for (int r = 1; r <= n; ++r) {
            if (pm::Control* o = Form3.find(names::optUse, r)) {
                // Row_Y gives the height of the row, read after PrintJL_2 has laid out the table,
                // so button r stands beside row r.
                o->move(44, fw::Row_Y(r));
                o->setVisible(true);
            }
        }
    }
}

void familyClicked(int k) {
    pm::Control* o = Form3.find("optZAI", k);
    // A click that leaves the option unset is ignored; only the family now chosen is listed.
    if (!o || !o->value()) return;
    guideLine(1, "採用する材料 を 指定して下さい");
    guideLine(2, "");
    guideLine(3, "ﾏｳｽの矢印を 採用 の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい");
    showOnForm3("lblFb", false);
    showOnForm3("fraFB", false);
    // All buttons go first, since a shorter list would otherwise keep those of a longer one before
    // it.
    for (int r = 1; r <= kAdoptButtons; ++r) showOnForm3(names::optUse, false, r);
    // Only flat bars can be given by free sizes, so the boxes for T and H come up with family 1
    // alone.
    if (k == 1) {
        guideLine(2, "表示以外のﾌﾗｯﾄ ﾊﾞ- の時は T と H をｲﾝﾌﾟｯﾄして下さい");
        showOnForm3("lblFb", true);
        showOnForm3("fraFB", true);
        if (pm::Control* t = Form3.find("txtFB", 1)) {
            t->setBackColor(fw::Color_N(4));
            Form3.setFocus(*t);
        }
    }
    // The list must be filled before it is drawn; Print_R_Form3 stops with a message when Ri_MAX
    // is 0.
    listFamily(k);
    Print_R_Form3();
}

void adoptClicked(int r) {
    pm::Control* o = Form3.find(names::optUse, r);
    // A button beyond the end of the list has no section behind it.
    if (!o || !o->value() || r > fw::Ri_MAX) return;
    // Keeps the adopted catalog row for the windows that use it; columns 2 and 3 are Ix and Zx, as
    // in the table headings.
    fw::R_(0, 2) = static_cast<float>(r);
    handBack(fw::R_(r, 2), fw::R_(r, 3), false);
}

// Box 1 is the thickness T, box 2 the height H, and they may be entered in either order. The
// section is worked out on the Enter that completes the pair.
void flatBarKey(int i, int& key) {
    if (key != pm::kKeyEnter) return;
    pm::Control* box = Form3.find("txtFB", i);
    if (!box) return;
    const float v = fw::CSng(fw::Val(box->text()));
    const bool ok = i == 1 ? flatBarThicknessOk(v) : flatBarHeightOk(v);
    if (!ok) {
        // The former gT or gH is not cleared on a refusal; the test for an empty box further down
        // keeps that old number from being used.
        box->setText("");
        Form3.setFocus(*box);
        svc::services().msgBox(std::string(i == 1 ? "T =" : "H =") + fw::NumTextSigned(v) + " の材料はありません",
                               svc::kOkOnly, kFlatBarTitle);
        return;
    }
    if (i == 1)
        gT = v;
    else
        gH = v;
    // Both values are needed: the other box gets the focus until it holds
    // an accepted one (a section of no thickness would divide by zero later).
    pm::Control* other = Form3.find("txtFB", i == 1 ? 2 : 1);
    const float otherValue = i == 1 ? gH : gT;
    // The other size is missing if it was never accepted or its box has been emptied. After T = 6
    // alone, gH is still 0 and the focus goes to H.
    if (otherValue == 0 || (other && other->text().empty())) {
        if (other) Form3.setFocus(*other);
        return;
    }
    const Section s = flatBarSection(gT, gH);
    // Not a catalog row: the callers' tables fall back to "Ix Zx 指定値".
    fw::R_(0, 2) = 0;
    // The page of Form2 is redrawn here, as the section no longer belongs to a catalog row.
    handBack(s.Ix, s.Zx, true);
}

void designForm3(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    fw::addFrameworkControls(p, {.guidesVisible = false});
    auto& fra = p.add(ControlKind::Frame, "fraZAI");
    fra.setText("材料");
    fra.move(5, 20, 35, 75);
    for (int k = 1; k <= kPickerFamilies; ++k) {
        auto& o = p.add(ControlKind::OptionButton, "optZAI", k);
        o.setText(familyCaption(k));
        o.move(2, 5 + 6 * (k - 1), 30, 5);
        o.setContainer("fraZAI");
    }
    auto& fb = p.add(ControlKind::Frame, "fraFB");
    fb.setText("ﾌﾗｯﾄ ﾊﾞ- ");
    fb.move(5, 100, 35, 20);
    fb.setVisible(false);
    for (int i = 1; i <= 2; ++i) {
        auto& l = p.add(ControlKind::Label, "lblFB", i);
        l.setText(i == 1 ? "T" : "H");
        l.move(2, 4 + 7 * (i - 1), 5, 5);
        l.setContainer("fraFB");
        auto& t = p.add(ControlKind::TextBox, "txtFB", i);
        t.move(8, 4 + 7 * (i - 1), 20, 5.5);
        t.setContainer("fraFB");
    }
    // Differs from the indexed lblFB labels by case alone; familyClicked shows and hides this one
    // together with the frame.
    auto& note = p.add(ControlKind::Label, "lblFb");
    note.setText("表示以外");
    note.move(5, 96, 20, 4);
    note.setVisible(false);
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.move(42, 15, 8, 4);
    use.setVisible(false);
    for (int r = 1; r <= kAdoptButtons; ++r) {
        // Created hidden at one place; Print_R_Form3 moves each button it needs to its row.
        auto& o = p.add(ControlKind::OptionButton, names::optUse, r);
        o.move(44, 20, 4, 4);
        o.setVisible(false);
    }
    static const char* const kMenu[] = {".", "     <--- 戻る", "     印刷", "     終了"};
    fw::addMenu(p, "mnu_Form3", kMenu);

    p.on(pm::Event::Load, "", [](int) {
        // Form2 tests this mode for -1, so 0 switches the guidance mode off.
        fw::AN_Mode = 0;
        if (pm::Control* an = Form3.find(names::lblAN)) an->setVisible(false);
        fw::PubObj = &Form3;
        Form3.show();
        Form3.setCaption(fw::Pro_Date + "  " + fw::Author_Lbl + "     " + fw::Pro_Name + "     Form3" +
                         std::string(20, ' ') + "( 重力 単位 )");
        fw::Form_Ini();
        fw::Sousa_Hide_7();
        fw::showGuide(guide(), "EY");
        // With no family set, the first click on any of them counts as a choice.
        for (int k = 1; k <= kPickerFamilies; ++k)
            if (pm::Control* o = Form3.find("optZAI", k)) o->setValue(0);
        if (pm::Control* l3 = Form3.find(names::lblSousa, 3)) l3->setLeft(80);
        // Replaces the wording of the "EY" entry shown above, which speaks of the material grade
        // rather than the section, so it has to come after showGuide.
        guideLine(1, "材料 を 指定して下さい");
        guideLine(3, "ﾏｳｽの矢印を 材料 の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい");
    });
    p.on(pm::Event::Click, "optZAI", familyClicked);
    p.on(pm::Event::Click, names::optUse, adoptClicked);
    p.on(pm::Event::GotFocus, "txtFB", [](int i) {
        if (pm::Control* t = Form3.find("txtFB", i)) t->setBackColor(fw::Color_N(4));
    });
    p.on(pm::Event::LostFocus, "txtFB", [](int i) {
        if (pm::Control* t = Form3.find("txtFB", i)) t->setBackColor(fw::Color_N(0));
    });
    p.onKey("txtFB", flatBarKey);
    p.on(pm::Event::Click, "mnu_Form3", [](int n) {
        switch (n) {
            case 0: fw::toggleGuidance(); break;
            case 1: backToCaller(); break;
            case 2: fw::Printer_Print(); break;
            case 3: fw::endProgram();
            default: break;
        }
    });
    p.on(pm::Event::Close, "", [](int) { backToCaller(); });
}

}  // namespace

pm::Page Form3("Form3", designForm3);

// Entry point for the other windows. The opener is kept as a plain pointer and must exist until
// the picker closes. Thickness and height start at 0, so both must be typed anew each time.
void openPicker(pm::Page& opener) {
    gCaller = &opener;
    gT = gH = 0;
    fw::PubObj = &Form3;
    Form3.show();
}

}  // namespace flexure_case_workbench
