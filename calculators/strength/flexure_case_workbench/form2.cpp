// The window of the 24 textbook beam cases: material, input rows with their
// checks and guidance, the value at a position X, and the menu.
#include <cmath>
#include <string>

#include "case_window.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/printing.h"
#include "fw/rounding.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_compare.h"
#include "pictograms.h"
#include "resets/registry.h"
#include "svc/services.h"
#include "windows.h"

namespace flexure_case_workbench {

// What the window knows of the current case: the modulus E and the inputs in. E <= 0 means that no
// material has been chosen yet, which is the state after load or a reset.
CaseWindowState caseState;

namespace {

using pm::ControlKind;
namespace names = fw::names;

void resetCaseState() { caseState = {}; }
RESETS_ENTRY("flexure_case_workbench case window", resets::Layer::Programs, &resetCaseState);


// Looks up a control of this window; index -1 stands for a control that is not part of an indexed
// row. The helpers below do nothing when the lookup finds none.
pm::Control* control(std::string_view name, int index = -1) { return Form2.find(name, index); }

void setText(std::string_view name, int index, const std::string& text) {
    if (pm::Control* c = control(name, index)) c->setText(text);
}
// A missing control reads as empty text, so CHECK_INPUT treats it like a row not yet filled in.
std::string textOf(std::string_view name, int index = -1) {
    pm::Control* c = control(name, index);
    return c ? c->text() : std::string();
}
void setVisible(std::string_view name, bool on, int index = -1) {
    if (pm::Control* c = control(name, index)) c->setVisible(on);
}
void focusOn(std::string_view name, int index = -1) {
    if (pm::Control* c = control(name, index)) Form2.setFocus(*c);
}
float rowValue(int i) { return static_cast<float>(fw::Val(textOf(names::txtInp, i))); }

// ---- the rows of each case ----

struct RowText {
    const char* caption;
    const char* unit;
};
constexpr RowText kPointLoadRow{" 集中 荷重", "Kgf"}, kUniform{" 等分布 荷重", "Kgf/m"},
    kTriangle{" 三角形全負荷", "Kgf/m"}, kMoment{" ﾓ-ﾒﾝﾄ 荷重", "Kgf*m"}, kLength{" 梁 長さ  L", "mm"},
    kL1{" 負荷位置 L1", "mm"}, kL2{" 負荷位置 L2", "mm"}, kL3{" 負荷範囲 L3", "mm"};

// Rows 1 to 4 hold load, Ix, Zx and beam length; row 5 adds a load position and row 6, in case 11,
// the length of the loaded range. Case 16 reaches 5 by another way: its two moments push Ix, Zx
// and the length down one row.
int rowCount(int t) {
    switch (t) {
        case 2:
        case 7:
        case 8:
        case 9:
        case 12:
        case 15:
        case 16:
        case 18:
        case 20:
        case 22: return 5;
        case 11: return 6;
        default: return 4;
    }
}

// Caption and unit of row 1 follow the kind of load: uniform, triangular, moment or, by default, a
// concentrated force. The units differ (Kgf/m, Kgf*m, Kgf), so a case put in the wrong group would
// ask for the wrong quantity.
RowText loadRow(int t) {
    switch (t) {
        case 3:
        case 10:
        case 11:
        case 12:
        case 19:
        case 23: return kUniform;
        case 4:
        case 13: return kTriangle;
        case 5:
        case 14:
        case 15:
        case 20:
        case 24: return kMoment;
        case 21: return {" 負荷", "kgf"};
        default: return kPointLoadRow;
    }
}

void setRow(int i, RowText row) {
    setText(names::txmInp, i, row.caption);
    setText(names::txdInp, i, row.unit);
}

// Rows 2 and 3 are left alone outside case 16, since designForm2 has already captioned them Ix and
// Zx. Case 16 rewrites all five. The row order here must agree with setDefaults, CHECK_INPUT,
// rangeOf and the picker's targetOf.
void setRowTexts(int t) {
    if (t == 16) {
        setRow(1, {" ﾓ-ﾒﾝﾄ荷重 M1", "Kgf*m"});
        setRow(2, {" ﾓ-ﾒﾝﾄ荷重 M2", "Kgf*m"});
        setRow(3, {" 材料 Ix", "cm^4"});
        setRow(4, {" 材料 Zx", "cm^3"});
        setRow(5, kLength);
        return;
    }
    setRow(1, loadRow(t));
    setRow(4, kLength);
    if (rowCount(t) >= 5) setRow(5, t == 8 ? kL2 : kL1);
    if (t == 11) setRow(6, kL3);
}

// Fills the values offered for empty rows. Case 2, for example, gets load 1000, Ix 500, Zx 80,
// length 1000 and L1 250. The table is shared with other windows through fw, so the six entries
// are zeroed first and nothing of an earlier case remains in rows 5 and 6.
void setDefaults(int t) {
    auto& def = fw::Inp_Def;
    for (int i = 1; i <= 6; ++i) def(i) = 0;
    if (t == 16) {
        // In the row order of case 16: M1, M2, Ix, Zx, L.
        const float values[] = {1000, 900, 200, 100, 1000};
        for (int i = 1; i <= 5; ++i) def(i) = values[i - 1];
        return;
    }
    def(1) = 1000;
    def(4) = t >= 17 && t <= 20 ? 2000 : 1000;
    switch (t) {
        case 1:
        case 2: def(2) = 500; break;
        case 3: def(2) = 200; break;
        case 5: def(2) = 800; break;
        case 14: def(2) = 100; break;
        default: def(2) = 80; break;
    }
    switch (t) {
        case 1:
        case 2:
        case 5:
        case 14:
        case 24: def(3) = 80; break;
        case 3:
        case 8:
        case 19:
        case 20: def(3) = 40; break;
        case 15: def(3) = 50; break;
        default: def(3) = 20; break;
    }
    switch (t) {
        case 2: def(5) = 250; break;
        case 7:
        case 8:
        case 15:
        case 18: def(5) = 600; break;
        case 9: def(5) = 200; break;
        case 12: def(5) = 222; break;
        case 20: def(5) = 1100; break;
        case 22: def(5) = 400; break;
        case 11:
            def(5) = 200;
            def(6) = 400;
            break;
        default: break;
    }
}

// The defaults offered once the focus enters rows 5 and 6.
void rowFocusDefaults(int i) {
    const int t = typ();
    if (i == 5) {
        // These replace the values of setDefaults: in case 7 row 5 starts with 600, but once it
        // has the focus an empty Enter gives 750.
        if (t == 2 || t == 11 || t == 22) fw::Inp_Def(5) = 250;
        if (t == 7 || t == 18 || t == 20) fw::Inp_Def(5) = 750;
    }
    if (i == 6 && t == 11) fw::Inp_Def(6) = 500;
}

// ---- guidance ----

const fw::GuideTable& guideTable() {
    // Built once, on first use. The txtInp entry is a prefix match whose text is made at each
    // call, so it follows the current captions and defaults; the other entries are fixed.
    static const fw::GuideTable table{
        {{.key = "txtInp",
          .prefix = true,
          .lines =
              [](const std::string& key, fw::GuideLines& g) {
                  // The row number follows the six letters of the prefix: "txtInp5" gives 5.
                  const int i = static_cast<int>(fw::Val(key.substr(6)));
                  std::string caption = textOf(names::txmInp, i);
                  // Captions are padded with blanks for the input table; the sentence needs them
                  // trimmed, so " 材料 Ix" becomes "材料 Ix".
                  const auto first = caption.find_first_not_of(' ');
                  caption = first == std::string::npos ? "" : caption.substr(first);
                  while (!caption.empty() && caption.back() == ' ') caption.pop_back();
                  g(1) = caption + " を 入力して下さい";
                  // -1 marks a row whose default is on offer; load sets it for all six rows.
                  if (fw::Inp_Def_Flag(i) == -1)
                      g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumTextSigned(fw::Inp_Def(i)) +
                             " が 入力 されます";
                  if (i == 5 && typ() == 7) g(2) = "L1 >= L2";
              }},
         {.key = "txtYM",
          .lines = fw::fixedLines(
              {"弾性係数(kgf/mm^2) をｲﾝﾌﾟｯﾄして下さい", "参考値  ｱﾙﾐ:7000  軟鋼:21000  焼き入ればね鋼:21500"})},
         {.key = "End_Inp",
          .focusToEsc = true,
          .lines = fw::fixedLines(
              {"数値の変更がなければ 計算 を ｸﾘｯｸして下さい", "", "", "市販形鋼を使用する時は 材料表 を ｸﾘｯｸ"})},
         {.key = "EY",
          .focusToEsc = true,
          .lines = fw::fixedLines({"材質 を 指定して下さい", "",
                                   "ﾏｳｽの矢印を 材質 の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい",
                                   "市販形鋼を使用する時は 材料表から選定 を ｸﾘｯｸ"})},
         {.key = "Result",
          .lines = fw::fixedLines({"指定位置 X における数値を求める時は 指定 X の数値をｲﾝﾌﾟｯﾄして下さい"})}},
        "Private Sub Sousa"};
    return table;
}

void message(const std::string& text, const std::string& title, int style = svc::kOkOnly) {
    svc::services().msgBox(text, style, title);
}

// ---- the input check and the rows ----

void CHECK_INPUT() {
    // Leads the user through the input one step per call: material first, then the first empty
    // row, then the limits on the load position, and only then the calculation. Each entry handler
    // ends here, so the order of typing does not matter.
    const int t = typ();
    if (caseState.E <= 0) {
        // With option 0 the user types the modulus, so the focus goes to its box; otherwise the
        // guide asks for a material.
        pm::Control* own = control("optZ", 0);
        if (own && own->value())
            focusOn("txtYM");
        else
            Sousa("EY");
        return;
    }
    for (int i = 1; i <= fw::nInp; ++i) {
        if (textOf(names::txtInp, i).empty()) {
            focusOn(names::txtInp, i);
            return;
        }
    }
    // Rows 4 to 6 have these meanings outside case 16 only. Case 16 keeps Zx in row 4, and none of
    // the tests that use L, L1 or L3 applies to it.
    const float L = rowValue(4), L1 = rowValue(5), L3 = rowValue(6);
    const char* outside = nullptr;
    switch (t) {
        case 2:
        case 7:
        case 8:
        case 15:
        case 18:
        case 20:
        case 22:
            if (L1 > L) outside = "L1 > L";
            break;
        case 9:
        case 12:
            // Here the position may reach no further than mid-span: with L = 1000, 500 passes and
            // 501 is refused.
            if (L1 > L / 2) outside = "L1 > L/2";
            break;
        case 11:
            // The far end of the loaded range must stay on the beam: 200 + 400 fits L = 1000, 700
            // + 400 does not.
            if (!fw::typedAtMost(static_cast<double>(L1) + L3, L)) outside = "L1 + L3 > L";
            break;
        default: break;
    }
    if (outside) {
        message(outside, "CHECK_INPUT");
        return;
    }
    // These cases are calculated with the position in the far half of the beam, so a nearer one is
    // measured from the other end: L = 1000 and L1 = 250 become 750, while 500 stays. The box is
    // rewritten, so the user sees the value that is used.
    if ((t == 7 || t == 15 || t == 18 || t == 20) && L / 2 > L1) setText(names::txtInp, 5, fw::Str_Keta8(L - L1));
    // M1 has to be the larger moment by size. With 900 and -1000 the rows change places, signs
    // included; the texts are exchanged as they stand, so no digits are lost in a conversion.
    if (t == 16 && std::fabs(rowValue(2)) > std::fabs(rowValue(1))) {
        const std::string first = textOf(names::txtInp, 1);
        setText(names::txtInp, 1, textOf(names::txtInp, 2));
        setText(names::txtInp, 2, first);
    }
    // The hint and the button come up while nCALC is 0, as the menu leaves it when a case is
    // chosen; Calc runs either way.
    if (fw::nCALC == 0) {
        Sousa("End_Inp");
        setVisible(names::cmdCalc, true);
    }
    Calc();
}

// Check lets the value go on to CHECK_INPUT, Reject refuses it, and Ask goes on only if the user
// confirms it.
enum class Range { Check, Reject, Ask };

// Judges value v of row i in case t by limits in the units of the rows. Rejection is tested before
// the question, so an impossible value is never offered for confirmation: a beam length of 0 is
// rejected, 50 is asked about, 1000 passes.
Range rangeOf(int t, int i, float v) {
    auto within = [&](bool reject, bool ask) { return reject ? Range::Reject : ask ? Range::Ask : Range::Check; };
    if (t == 5 && (i == 2 || i == 3)) return within(v <= 0, v < 1 || v > (i == 2 ? 40000 : 2000));
    if ((t == 5 && i == 4) || (t == 16 && i == 5)) return within(v <= 0, v < 100 || v > 6000);
    if (t == 16 && (i == 3 || i == 4)) return within(v <= 0, v < 1 || v > 1000);
    // What is left of these two cases are the moments, row 1 of case 5 and rows 1 and 2 of case
    // 16. They pass with any value, zero and negative ones included.
    if (t == 5 || t == 16) return Range::Check;
    // A load may point either way, so row 1 is judged by size: -500 passes, 0.5 is asked about and
    // only 0 is rejected.
    const float size = std::fabs(v);
    switch (i) {
        case 1: return within(v == 0, size < 1 || size > 10000);
        case 2:
        case 3: return within(v <= 0, v < 1 || v > 1000);
        case 4: return within(v <= 0, v < 100 || v > 6000);
        default: return within(v <= 0, v < 10 || v > 6000);
    }
}

// Handles Enter in an input row; other keys are left to the box. The key is set to 0 to mark it as
// used. An empty box first takes its default, then the value is formatted, judged by rangeOf and
// passed on to CHECK_INPUT.
void rowEntered(int i, int& key) {
    if (key != pm::kKeyEnter) return;
    key = 0;
    pm::Control* box = control(names::txtInp, i);
    if (!box) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_5();
    box->setBackColor(fw::Color_N(0));
    if (box->text().empty()) box->setText(fw::NumTextSigned(fw::Inp_Def(i)));
    box->setText(fw::Str_Keta8(fw::Val(box->text())));
    // Read back from the formatted text, so the range is judged on the number the box shows.
    const float v = static_cast<float>(fw::Val(box->text()));
    // The catalog button appears once the last load row has been entered, which is row 2 in case
    // 16 with its two moments and row 1 elsewhere. The next rows are Ix and Zx, which the catalog
    // can fill.
    if (i == (typ() == 16 ? 2 : 1)) setVisible("cmdZAI", true);
    switch (rangeOf(typ(), i, v)) {
        case Range::Reject: fw::Inp_NG(i, v); return;
        case Range::Ask:
            // An unconfirmed value stays in the box, but the input does not move on.
            if (!fw::confirmUnusual(i, v)) return;
            break;
        case Range::Check: break;
    }
    CHECK_INPUT();
}

// ---- the material ----

void materialChosen(int i) {
    pm::Control* option = control("optZ", i);
    // A click that leaves the option unset is ignored, so only the newly chosen material acts.
    if (!option || !option->value()) return;
    // Own modulus: E is not touched here but on Enter, in modulusEntered.
    if (i == 0) {
        setText("txtYM", -1, "");
        focusOn("txtYM");
        return;
    }
    setText("txtYM", -1, i == 1 ? " 21000" : "7000");
    // E is taken from the box, so the shown modulus and the one used in the calculation agree.
    caseState.E = static_cast<float>(fw::Val(textOf("txtYM")));
    CHECK_INPUT();
}

// Takes a typed modulus above 0 and up to 21500 kgf/mm^2; an empty box counts as 21000, the value
// used for steel.
void modulusEntered(int, int& key) {
    if (key != pm::kKeyEnter) return;
    key = 0;
    if (textOf("txtYM").empty()) setText("txtYM", -1, "21000");
    const float v = static_cast<float>(fw::Val(textOf("txtYM")));
    if (v <= 0 || v > 21500) {
        // Refused: the box is emptied and the modulus in use stays.
        message(v <= 0 ? "弾性係数 <= 0" : "弾性係数 > 21500", "txtYM");
        setText("txtYM", -1, "");
        return;
    }
    caseState.E = v;
    // E is already stored at this point, so 4000, for example, stays in use after the message; the
    // step to CHECK_INPUT is left to the next entry.
    if (v < 5000) {
        message("弾性係数 < 5000 で OK ?", "txtYM");
        return;
    }
    CHECK_INPUT();
}

// ---- the value at X ----

void positionEntered(int, int& key) {
    if (key != pm::kKeyEnter) return;
    key = 0;
    const float X = static_cast<float>(fw::Val(textOf("txtX")));
    // Page_Clr sets in.L to 0, so after the page is cleared any X above 0 is refused until a beam
    // length is in place again.
    if (X < 0 || X > caseState.in.L) {
        message("指定位置 が はり の 外", "txtX");
        return;
    }
    // The inputs may have changed since the last calculation, so it is repeated before the point
    // is evaluated; if it fails, no result is written.
    if (!Calc()) return;
    const PointValues at = caseAt(typ(), caseState.in, X);
    const double Zx = caseState.in.Zx;
    setText("txtRes", 1, fw::Str_Keta8(fw::Pround_Sig(at.F, 3)));
    // The moment is held in kgf*mm and shown in kgf*m, hence the division by 1000.
    setText("txtRes", 2, fw::Str_Keta8(fw::Pround_Sig(at.M / 1000, 3)));
    // Deflection and slope get a second rounding, to 2 and 4, after the one to 3 that all five
    // results share.
    setText("txtRes", 3, fw::Str_Keta8(fw::Pround(fw::Pround_Sig(at.y, 3), 2)));
    setText("txtRes", 4, fw::Str_Keta8(fw::Pround(fw::Pround_Sig(at.i, 3), 4)));
    // Stress is shown without sign. Its unit needs the moment in kgf*mm and Zx in mm^3: 250 kgf*m
    // on 20 cm^3 is 250000 / 20000 = 12.5 kgf/mm^2.
    setText("txtRes", 5, fw::Str_Keta8(fw::Pround_Sig(std::fabs(at.M / Zx), 3)));
    markPosition(X);
}

// ---- the window ----

void Res_Hide() {
    setVisible("txmX", false);
    setVisible("txtX", false);
    setText("txtX", -1, "");
    for (int i = 0; i <= 5; ++i) {
        setVisible("txmRes", false, i);
        setVisible("txtRes", false, i);
        setVisible("txdRes", false, i);
        // Row 0 is the heading and keeps its text; only the values are emptied.
        if (i >= 1) setText("txtRes", i, "");
    }
}

// Takes the focus colour and the catalog button off the page for the printout and puts them back
// afterwards.
void print() {
    pm::Control* x = control("txtX");
    if (x) x->setBackColor(fw::Color_N(0));
    setVisible("cmdZAI", false);
    fw::Printer_Print();
    if (x) x->setBackColor(fw::Color_N(4));
    setVisible("cmdZAI", true);
}

void sectionFromCatalog(int) {
    // Old results go before a new section is chosen, so they cannot stand beside values they do
    // not belong to.
    Page_Clr();
    if (pm::Control* l = control(names::lblSousa, 1)) {
        l->setText("数値の変更がなければ 計算 をｸﾘｯｸして下さい");
        l->setVisible(true);
    }
    // Catalog sections are steel, so that material is switched on unless it already is.
    if (pm::Control* steel = control("optZ", 1); steel && !steel->value()) steel->setValue(1);
    openPicker(Form2);
}

// Sets the window up for the case in TYP. The defaults must be filled before writeDefaults shows
// them, and the request for a material comes last because Form_Ini hides the guide labels.
void load(int) {
    caseState = {};
    fw::PubObj = &Form2;
    Form2.show();
    Form2.setCaption(fw::Pro_Date + "  " + fw::Author_Lbl + "     " + fw::Pro_Name + "     " + "Form2" +
                     std::string(20, ' ') + "( 重力 単位 )");
    for (int i = 1; i <= 6; ++i) fw::Inp_Def_Flag(i) = -1;
    fw::Form_Ini();
    fw::Sousa_Hide_7();
    const bool guidance = fw::AN_Mode == -1;
    setVisible("cmdZAI", guidance);
    setVisible(names::lblAN, guidance);
    Page_Clr();
    const int t = typ();
    for (int i = 1; i <= 6; ++i) setText(names::txtInp, i, "");
    fw::nInp = static_cast<int16_t>(rowCount(t));
    // designForm2 shows the heading and rows 1 to 4 only; the further rows of the case are made
    // visible here.
    for (int i = 5; i <= fw::nInp; ++i)
        for (std::string_view name : {names::txmInp, names::txtInp, names::txdInp}) setVisible(name, true, i);
    setDefaults(t);
    if (guidance) fw::writeDefaults(Form2, fw::nInp);
    gMidasi_2(20, 160, 50);
    setRowTexts(t);
    Sousa("EY");
}

// Adds rows 0 to last, each of three boxes, with row 0 as the heading; rows must hold last + 1
// entries. Widths come from the left edges: 116, 139 and 163 give a caption of 23 and a value of
// 24. Rows beyond visibleRows are created hidden.
void addRows(pm::Page& p, std::string_view caption, std::string_view value, std::string_view unit, double left,
             double valueLeft, double unitLeft, double unitWidth, double top, int last, const RowText* rows,
             int visibleRows) {
    for (int i = 0; i <= last; ++i) {
        const double y = top + 5.3 * i;
        auto& m = p.add(ControlKind::TextBox, std::string(caption), i);
        m.setText(rows[i].caption);
        m.move(left, y, valueLeft - left, 5.3);
        auto& t = p.add(ControlKind::TextBox, std::string(value), i);
        t.move(valueLeft, y, unitLeft - valueLeft, 5.3);
        t.setTabIndex(i);
        auto& d = p.add(ControlKind::TextBox, std::string(unit), i);
        d.setText(rows[i].unit);
        d.move(unitLeft, y, unitWidth, 5.3);
        const bool shown = i <= visibleRows;
        m.setVisible(shown);
        t.setVisible(shown);
        d.setVisible(shown);
    }
}

void designForm2(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setFontSize(9.75);
    fw::addFrameworkControls(p, {.guidesVisible = false});

    auto& frame = p.add(ControlKind::Frame, "fraZ");
    frame.setText("材質");
    frame.move(84, 8, 32, 34);
    static const char* const materials[] = {"弾性係数指定", "鉄鋼", "ｱﾙﾐ"};
    static const double materialTops[] = {16, 4, 10};
    for (int i = 0; i <= 2; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optZ", i);
        o.setText(materials[i]);
        o.setContainer("fraZ");
        o.move(2, materialTops[i], 28, 5);
    }
    auto& modulusLabel = p.add(ControlKind::Label, "lblYM");
    modulusLabel.setText("弾性係数");
    modulusLabel.setContainer("fraZ");
    modulusLabel.move(2, 21.5, 14, 3.5);
    // The unit after the caption, in the guide labels' smaller type: at the
    // caption's size the two do not fit in the frame side by side. A gap
    // after the caption keeps them two texts.
    auto& modulusUnit = p.add(ControlKind::Label, "lblYM_Unit");
    modulusUnit.setText("(kgf/mm^2)");
    modulusUnit.setContainer("fraZ");
    modulusUnit.setFontSize(8);
    modulusUnit.move(16.5, 22.1, 15, 2.9);
    auto& modulus = p.add(ControlKind::TextBox, "txtYM");
    modulus.setContainer("fraZ");
    modulus.move(2, 26, 28, 5.3);

    static const RowText inputRows[] = {{"項目", "単位"},      {" 負荷", "kgf"},      {" 材料 Ix", "cm^4"},
                                        {" 材料 Zx", "cm^3"},  {" 梁 長さ  L", "mm"}, {" 負荷位置 L1", "mm"},
                                        {" 負荷位置 L2", "mm"}};
    // The value boxes hold an 8-digit value in E notation.
    // The value boxes as wide as an 8-digit value in E notation needs.
    addRows(p, names::txmInp, names::txtInp, names::txdInp, 116, 139, 163, 9, 9.5, 6, inputRows, 4);
    if (pm::Control* head = p.find(names::txtInp, 0)) head->setText("数値");
    static const char* const defaults[] = {"", "    1000", "      80", "      20", "    1000", "", ""};
    // The rows were just created by addRows, so find needs no check here.
    for (int i = 1; i <= 4; ++i) p.find(names::txtInp, i)->setText(defaults[i]);

    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(172, 9.5, 24, 6);
    // Stays hidden until CHECK_INPUT finds the input complete or the picker hands back a section.
    calc.setVisible(false);
    auto& catalog = p.add(ControlKind::CommandButton, "cmdZAI");
    catalog.setText("材料表から選定");
    catalog.move(172, 16, 30, 6);
    catalog.setVisible(false);

    auto& xCaption = p.add(ControlKind::TextBox, "txmX");
    xCaption.setText("指定 X (mm)");
    xCaption.move(89, 49, 24, 5.3);
    auto& x = p.add(ControlKind::TextBox, "txtX");
    x.move(89, 54, 24, 5.3);
    static const RowText resultRows[] = {{"項目", "単位"},  {" せん断力", "kgf"}, {" 曲げﾓ-ﾒﾝﾄ", "kgf*m"},
                                         {" たわみ", "mm"}, {" 傾斜角", "rad"},   {" 応力", "kgf/mm^2"}};
    // The values take 24 mm (a slope such as "      -0.0023"), the units
    // the rest up to the list's title at 177.
    addRows(p, "txmRes", "txtRes", "txdRes", 116, 137, 161, 15.5, 49, 5, resultRows, 5);
    if (pm::Control* head = p.find("txtRes", 0)) head->setText("数値");

    fw::addReferenceBox(p, 150, 90, 50);

    static const char* const menu[] = {".", "        <--- 戻る", "     印刷 ", "     終了"};
    fw::addMenu(p, names::mnu_Form2, menu);

    p.on(pm::Event::Load, "", load);
    p.on(pm::Event::Click, "optZ", materialChosen);
    p.on(pm::Event::GotFocus, "txtYM", [](int) {
        Sousa("txtYM");
        if (pm::Control* c = control("txtYM")) c->setBackColor(fw::Color_N(4));
    });
    p.on(pm::Event::LostFocus, "txtYM", [](int) {
        if (pm::Control* c = control("txtYM")) c->setBackColor(fw::Color_N(0));
    });
    p.onKey("txtYM", modulusEntered);
    p.on(pm::Event::GotFocus, names::txtInp, [](int i) {
        // Must come before Sousa, whose guide text quotes the default that this call may change.
        rowFocusDefaults(i);
        Sousa("txtInp" + fw::NumText(i));
        fw::Inp_GotFocus(i);
    });
    p.onKey(names::txtInp, rowEntered);
    p.on(pm::Event::LostFocus, names::txtInp, [](int i) { fw::Inp_LostFocus(i); });
    p.on(pm::Event::Click, names::cmdCalc, [](int) { Calc(); });
    p.on(pm::Event::Click, "cmdZAI", sectionFromCatalog);
    p.on(pm::Event::GotFocus, "txtX", [](int) {
        if (pm::Control* c = control("txtX")) c->setBackColor(fw::Color_N(4));
    });
    p.onKey("txtX", positionEntered);
    fw::onSecondaryMenu(p, names::mnu_Form2, {.print = print});
}

}  // namespace

// key is a fixed entry such as "EY" or "txtInp" followed by a row number.
void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

// Clears drawing and results but keeps the typed rows and the material. Zero in R_(0, 1) and R_(0,
// 2) means that no catalog family and no catalog row is in use.
void Page_Clr() {
    Form2.cls();
    Res_Hide();
    caseState.in.L = 0;
    gMidasi_2(20, 160, 50);
    fw::R_(0, 1) = 0;
    fw::R_(0, 2) = 0;
}

pm::Page Form2("Form2", designForm2);

}  // namespace flexure_case_workbench
