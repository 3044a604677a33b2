/*
 * Builds the main window and turns clicks on its option buttons into tables and graphs. The
 * choices run in order: X axis, tooth number (speed axis only), display, then module and formula
 * type as the display needs them. The click handlers keep the choices in the namespace variables
 * below and show the next group of buttons, until Table_Build, Fit_Module, Graph_All or Ratio_Page
 * has what it needs. A new axis or display clears the choices that depend on it, and Start_Reset
 * returns the window to the first question.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "gears/helical_gear_catalog.h"
#include "pinion_capacity_fit.h"
#include "program.h"
#include "resets/registry.h"

namespace pinion_capacity_fit {

// 1 puts speed on the X axis, 2 the tooth number; 0 means not chosen yet.
int16_t Xjiku = 0;
// An index into gears::kToothNumbers, not the tooth number itself; 0 means none chosen.
int16_t Hasuu = 0;
// 1 fits one module, 2 graphs all modules together, 3 shows the 3000 rpm ratios.
int16_t Hyouji = 0;
int16_t Module = 0;
int16_t Typ = 0;
std::string Hasuu_Txt;
// Graph_All reads the last X value from this row of fw::E_, so it must match the table now held
// there.
int16_t Row_Count = 0;

namespace {

using pm::ControlKind;
namespace names = fw::names;

// Clears the variables only; Start_Reset also clears the tables and the controls.
void resetState() {
    Xjiku = Hasuu = Hyouji = Module = Typ = 0;
    Hasuu_Txt.clear();
    Row_Count = 0;
}

RESETS_ENTRY("pinion_capacity_fit", resets::Layer::Programs, &resetState);

constexpr int kFirstTeeth = 3, kLastTeeth = 23;
// Formula types, used as button indexes too. 1 to 4 are polynomial degrees; 7 to 10 reach the
// engine's Siki_L as t - 6, so 7 becomes 1 and 10 becomes 4. There are no buttons 5 and 6.
constexpr int kTypes[] = {1, 2, 3, 4, 7, 8, 9, 10};
// clang-format off
constexpr const char* kTypeCaptions[] = {"１次式", "２次式", "３次式", "４次式",
                                         "Y = a * X^b", "Y = a * X^b + c", "Y = a * e~(b * X)", "Y = a * e~(b * X) + c"};
constexpr const char* kDisplays[] = {"指定ﾓｼﾞｭｰﾙ の 実験式 の 作成", "  全ﾓｼﾞｭｰﾙ の ｸﾞﾗﾌ を 表示", "3000(rpm) 時 ﾄﾙｸ比"};
constexpr double kGridLefts[] = {206, 216, 226, 256};
// clang-format on

pm::Control& label(pm::Page& p, const char* name, const char* text, double left, double top) {
    auto& l = p.add(ControlKind::Label, name);
    l.setText(text);
    l.setAutoSize(true);
    l.setTransparent(true);
    l.move(left, top);
    return l;
}

pm::Control& frame(pm::Page& p, const char* name, const char* text, double left, double width, double height) {
    auto& f = p.add(ControlKind::Frame, name);
    f.setText(text);
    f.move(left, 13.8, width, height);
    return f;
}

// Left and top count from the corner of the container, not of the page.
void option(pm::Page& p, const char* name, int i, const char* container, const std::string& text, double left,
            double top, double width) {
    auto& o = p.add(ControlKind::OptionButton, name, i);
    o.setText(text);
    o.setContainer(container);
    o.move(left, top, width, 4.2);
}

// The choices: tooth number (two columns, left of the tables), X axis,
// display and formula type in a row above the tables.
void addChoices(pm::Page& p) {
    // One column in the margin left of the tables.
    frame(p, "fraHasuu", "指定", 3.2, 13.5, 10 + 4.2 * (kLastTeeth - kFirstTeeth + 1)).setVisible(false);
    label(p, "lblHasuu", "歯数", 2, 4).setContainer("fraHasuu");
    // Button 3 sits at 9 and button 23 at 9 + 4.2 * 20 = 93, ending at 97.2 inside the frame's
    // height of 98.2. The frame grows with the index range.
    for (int i = kFirstTeeth; i <= kLastTeeth; ++i)
        option(p, "optHasuu", i, "fraHasuu", fw::NumText(static_cast<int>(gears::kToothNumbers[i])), 1.5,
               9 + 4.2 * (i - kFirstTeeth), 11);
    frame(p, "fraXjiku", "X軸", 22.2, 32, 14);
    option(p, "optXjiku", 1, "fraXjiku", "回転数 (rpm)", 2, 4, 28);
    option(p, "optXjiku", 2, "fraXjiku", "歯数", 2, 8.5, 28);
    frame(p, "fraHyouji", "表示", 57.2, 58, 18.5).setVisible(false);
    for (int i = 1; i <= 3; ++i) option(p, "optHyouji", i, "fraHyouji", kDisplays[i - 1], 2, 4 + 4.5 * (i - 1), 54);
    frame(p, "fraTyp", "式のタイプ", 118.5, 84, 23).setVisible(false);
    // Fills two columns of four: n / 4 picks the column and n % 4 the row. For n = 5 (type 8) that
    // gives left 36, top 8.5 and width 46.
    for (int n = 0; n < 8; ++n)
        option(p, "optTyp", kTypes[n], "fraTyp", kTypeCaptions[n], 2 + 34 * (n / 4), 4 + 4.5 * (n % 4),
               32 + 14 * (n / 4));
    for (int k = 1; k <= gears::kModules; ++k) {
        auto& o = p.add(ControlKind::OptionButton, names::optUse, k);
        o.move(0, 56, 4, 3.5);
        o.setVisible(false);
    }
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
}

void addCommonControls(pm::Page& p) {
    fw::addFrameworkControls(p, {.guidesVisible = false});
    // The labels all start at one spot; Start_Reset has the grid laid out.
    for (int i = 0; i <= 120; ++i) p.add(ControlKind::Label, names::lblOOF, i).move(kGridLefts[0], fw::kLabelGridTop);
    auto& rem = p.add(ControlKind::Label, names::lblRem);
    rem.setAutoSize(true);
    rem.setTransparent(true);
    rem.move(60, 172);
    auto& pause = p.add(ControlKind::CommandButton, names::cmdPause);
    pause.setText("Pause");
    pause.setVisible(false);
    auto& ref = p.add(ControlKind::Frame, names::fraRef);
    ref.setText("参考");
    ref.move(150, 160, 50, 10);
    ref.setVisible(false);
    auto& refText = p.add(ControlKind::Label, names::lblRef);
    refText.setAutoSize(true);
    refText.setContainer(names::fraRef);
    refText.move(2, 4);
    fw::addHintTimer(p, 2000, true);
}

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Form1");
    label(p, "Label1", "ﾒｰｶｰ ﾍﾘｶﾙ ｷﾞﾔ", 21.2, 7.4).setForeColor(fw::Color_N(1));
    label(p, "Label2", "全面浸炭焼入品 歯面強さ 許容伝達トルク(kgf*m)", 55.0, 7.7);
    label(p, "Label3", "回転数 単位 = rpm", 142.9, 7.4).setForeColor(fw::Color_N(3));
    addChoices(p);
    addCommonControls(p);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",    "        再入力", "     Sample",
                                       "     Read Me", "     印刷",      "     終了"};
    for (int i = 0; i <= 5; ++i) p.add(ControlKind::Menu, names::mnu_Form1, i).setText(menu[i]);
}

// A control that does not exist is passed over silently.
void setVisible(const char* name, bool on, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(on);
}

// Indexes without a control are skipped, so 1 to 10 can cover optTyp despite its gap. The click
// handlers ignore a button whose value is 0, so clearing one here cannot count as a choice.
void unset(const char* name, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (pm::Control* c = Form1.find(name, i)) c->setValue(0);
}

// Hiding also clears the buttons, so that no old module is still marked when they are shown again.
void showModuleChoice(bool on) {
    for (int k = 1; k <= gears::kModules; ++k) {
        if (pm::Control* o = Form1.find(names::optUse, k)) {
            if (!on) o->setValue(0);
            o->setVisible(on);
        }
    }
}

void chooseAxis(int x) {
    // The graph pages point PubObj at themselves. It is set back here because the guide texts find
    // their label through it.
    fw::PubObj = &Form1;
    Xjiku = static_cast<int16_t>(x);
    Form1.cls();
    Typ = Module = Hyouji = Hasuu = 0;
    unset("optTyp", 1, 10);
    showModuleChoice(false);
    unset("optHyouji", 1, 3);
    unset("optHasuu", kFirstTeeth, kLastTeeth);
    setVisible("fraHyouji", false);
    setVisible("fraTyp", false);
    setVisible("fraHasuu", x == 1);
    // The ratio display plots against tooth number, so it is offered only with that axis.
    setVisible("optHyouji", x == 2, 3);
    // Hasuu was cleared above, so the speed axis stops here and chooseTeeth builds the table
    // later. The tooth axis needs no further choice and builds it at once.
    if (x == 1 && Hasuu == 0) {
        Sousa("optHasuu");
        return;
    }
    Table_Build();
}

void chooseTeeth(int i) {
    if (pm::Control* o = Form1.find("optHasuu", i); !o || o->value() == 0) return;
    Hasuu = static_cast<int16_t>(i);
    // The button's text holds the real tooth number, while i is only its index.
    Hasuu_Txt = "歯数 = " + Form1.find("optHasuu", i)->text() + " の 時";
    Table_Build();
}

void chooseDisplay(int d) {
    if (pm::Control* o = Form1.find("optHyouji", d); !o || o->value() == 0) return;
    Hyouji = static_cast<int16_t>(d);
    // Cleared before the switch, so that a module or type picked for the earlier display cannot
    // carry over into this one.
    Typ = Module = 0;
    unset("optTyp", 1, 10);
    showModuleChoice(false);
    switch (d) {
        case 1:
            // The types stay hidden until chooseModule has a module to fit.
            setVisible("fraTyp", false);
            showModuleChoice(true);
            // A key of the guide table, not a control name: the module buttons are names::optUse.
            Sousa("optModule");
            break;
        case 2:
            setVisible("fraTyp", true);
            Sousa("optTyp");
            break;
        case 3:
            setVisible("fraTyp", false);
            Ratio_Page();
            break;
        default: break;
    }
}

void chooseModule(int k) {
    if (pm::Control* o = Form1.find(names::optUse, k); !o || o->value() == 0) return;
    Module = static_cast<int16_t>(k);
    setVisible("fraTyp", true);
    Sousa("optTyp");
}

// Draws as soon as a type is picked. With display 1, module 2 and type 7 it calls Fit_Module(2,
// 7); with display 2 it calls Graph_All(7) for all modules. Typ goes back to 0 after either, so
// the drawing code gets the type as an argument.
void chooseType(int t) {
    if (pm::Control* o = Form1.find("optTyp", t); !o || o->value() == 0) return;
    Typ = static_cast<int16_t>(t);
    if (Hyouji == 1 && Module >= 1) {
        Fit_Module(Module, t);
        // A new module choice offers the types again.
        Typ = Module = 0;
        unset("optTyp", 1, 10);
        for (int k = 1; k <= gears::kModules; ++k)
            if (pm::Control* u = Form1.find(names::optUse, k)) u->setValue(0);
        setVisible("fraTyp", false);
    } else if (Hyouji == 2) {
        Graph_All(t);
        // The frame stays: another type redraws the graph.
        Typ = 0;
        unset("optTyp", 1, 10);
    }
}

void startUp(int) { fw::Start_Up(Form1, fw::StartUpSteps{.program = kProgram, .reset = Start_Reset}); }

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Click, "optXjiku", [](int x) {
        // The value is tested here because chooseAxis, unlike the other handlers, does not test it
        // itself.
        if (pm::Control* o = Form1.find("optXjiku", x); o && o->value() != 0) chooseAxis(x);
    });
    p.on(pm::Event::Click, "optHasuu", chooseTeeth);
    p.on(pm::Event::Click, "optHyouji", chooseDisplay);
    p.on(pm::Event::Click, std::string(names::optUse), chooseModule);
    p.on(pm::Event::Click, "optTyp", chooseType);
    p.on(pm::Event::Click, std::string(names::mnu_Form1), [](int n) { menu(n); });
    p.on(pm::Event::Timer, std::string(names::Timer1), [](int) { fw::Sousa_Hide_7(); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

// Runs at start-up and again from menu entries 1 and 2, so it must undo whatever any earlier
// choice left behind: tables, drawing, variables, marked buttons and visible frames.
void Start_Reset() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    Row_Count = 0;
    fw::nCALC = 0;
    // Clears rows 0 to 50 and columns 0 to 20, values and texts alike, so that no cell of a longer
    // earlier table shows through a shorter new one.
    for (int i = 0; i <= 50; ++i) {
        for (int j = 0; j <= 20; ++j) {
            fw::E_(i, j) = 0;
            fw::E_Txt(i, j).clear();
        }
    }
    Form1.cls();
    Xjiku = Hasuu = Hyouji = Module = Typ = 0;
    for (const char* name : {"lblUse", "fraHasuu", "fraHyouji", "fraTyp"}) setVisible(name, false);
    unset("optTyp", 1, 10);
    showModuleChoice(false);
    unset("optHyouji", 1, 3);
    unset("optHasuu", kFirstTeeth, kLastTeeth);
    unset("optXjiku", 1, 2);
    fw::layOutLabelGrid(Form1, {.columnLefts = kGridLefts, .rowShift = 2});
    if (pm::Control* rem = Form1.find(names::lblRem)) rem->setText("");
    // Shows the guide that asks for the X axis, the first choice.
    Sousa("Start");
}

void menu(int n) {
    fw::Sousa_Hide_5();
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1:
        case 2: Start_Reset(); break;
        case 3: fw::Show_Read_Me(Read_Me); break;
        case 4:
            // Hidden only while printing, then shown again.
            setVisible("Line0", false);
            fw::Printer_Print();
            setVisible("Line0", true);
            break;
        case 5: fw::endProgram(); break;
        default: break;
    }
}

}  // namespace pinion_capacity_fit
