/*
 * Builds the main window and turns its clicks into tables and graphs. A content choice either
 * draws at once or, for the tables of one module, leads on through the module and the kind of
 * calculation. Typ, Module and Calc carry these choices from one handler to the next, and
 * Next_Step decides from Module and Calc whether to draw or to ask for what is missing. The frames
 * of later steps stay hidden until the step before them is done.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/messages.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "gears/helical_gear_catalog.h"
#include "gears/load_factor_table.h"
#include "program.h"
#include "rated_torque_review.h"
#include "resets/registry.h"

namespace rated_torque_review {

// The choices made on the window, numbered like the option controls from 1; 0 means not chosen
// yet.
int16_t Typ = 0;
int16_t Module = 0;
int16_t Calc = 0;
// Lower and upper end of the Y axis of Force_Graph.
float Fmin = 0, Fmax = 0;

namespace {

using pm::ControlKind;
namespace names = fw::names;

// Has to restore the same values the variables start with above, so a new choice variable needs a
// line here too.
void resetState() {
    Typ = Module = Calc = 0;
    Fmin = Fmax = 0;
}

RESETS_ENTRY("rated_torque_review", resets::Layer::Programs, &resetState);

constexpr double kGridLefts[] = {206, 226, 246, 266};
constexpr int kAdoptRows = 50;

// One frame with its options. The option texts become controls with index 1, 2 and so on, and the
// click handlers receive that index, so the order of the texts fixes the meaning of Typ, Module
// and Calc.
struct Choice {
    const char* frame;
    const char* caption;
    const char* option;
    double left, top, width;
    std::initializer_list<const char*> texts;
    bool across;  // options side by side
};

void addChoice(pm::Page& p, const Choice& c) {
    const int n = static_cast<int>(c.texts.size());
    auto& f = p.add(ControlKind::Frame, c.frame);
    f.setText(c.caption);
    // A column of options needs 5 for the caption and margin plus 4.5 per option: three options
    // give 18.5, five give 27.5.
    f.move(c.left, c.top, c.width, c.across ? 10 : 5 + 4.5 * n);
    int i = 0;
    for (const char* text : c.texts) {
        ++i;
        auto& o = p.add(ControlKind::OptionButton, c.option, i);
        o.setText(text);
        o.setContainer(c.frame);
        // Side by side the options share the width less 2 at either end. A frame 56 wide with
        // three texts gives (56 - 4) / 3 = 17.3 each, starting at 2, 19.3 and 36.7.
        if (c.across)
            o.move(2 + (c.width - 4) / n * (i - 1), 4.5, (c.width - 4) / n, 4.2);
        else
            o.move(2, 4 + 4.5 * (i - 1), c.width - 4, 4.2);
    }
}

void addChoices(pm::Page& p) {
    // Right of the program date a printout writes down the left edge (x 1
    // to 4), 2 mm narrower so that the module frame keeps its place.
    addChoice(p, {"fraTyp",
                  "表示内容",
                  "optTyp",
                  5,
                  12,
                  36,
                  {"ﾓｼﾞｭｰﾙ別", "全 ﾄﾙｸ ｸﾞﾗﾌ", "許容 歯面負荷", "速度係数", "速度係数の公式"},
                  false});
    addChoice(p, {"fraModule", "ﾓｼﾞｭｰﾙ", "optModule", 43, 12, 20, {"1.0", "1.5", "2.0", "2.5", "3.0"}, false});
    addChoice(
        p, {"fraCalc", "計算内容", "optCalc", 65, 12, 40, {"ｶﾀﾛｸﾞ値 伝達ﾄﾙｸ", "公式値  伝達ﾄﾙｸ", "伝達容量"}, false});
    // Wider than the frame above it: three captions side by side.
    addChoice(p, {"fraGraph", "図形 ﾀｲﾌﾟ", "optGraph", 65, 31.5, 56, {"方眼", "両対数", "片対数"}, true});
    auto& graph = p.add(ControlKind::CommandButton, "cmdGraph");
    graph.setText("グラフ");
    graph.move(3, 45, 25, 7);
}

void addCommonControls(pm::Page& p) {
    fw::addFrameworkControls(p, {.guidesVisible = false});
    // The labels are all created at the same spot; clearLabelGrid lays them out over the four
    // columns in kGridLefts.
    for (int i = 0; i <= 120; ++i) p.add(ControlKind::Label, names::lblOOF, i).move(kGridLefts[0], fw::kLabelGridTop);
    // The heading names the tooth number and the module.
    p.find(names::lblOOF, 0)->setWidth(40);
    auto& rem = p.add(ControlKind::Label, names::lblRem);
    rem.setAutoSize(true);
    rem.move(60, 172);
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    for (int i = 1; i <= kAdoptRows; ++i) {
        auto& o = p.add(ControlKind::OptionButton, names::optUse, i);
        // Row i sits at 60 + 4.4 i, so row 1 is at 64.4 and row 50 at 280.
        o.move(14, 60 + 4.4 * i, 4, 3.5);
        o.setVisible(false);
    }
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
    addChoices(p);
    addCommonControls(p);
    // The position in this list is the index that menu() switches on, so both have to be changed
    // together.
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "        再入力", "       Read Me", "       印刷", "       終了"};
    for (int i = 0; i <= 4; ++i) p.add(ControlKind::Menu, names::mnu_Form1, i).setText(menu[i]);
}

void setVisible(const char* name, bool on) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(on);
}

// Lets a click handler ignore an event for an option that is not set. A control that does not
// exist counts as not set.
bool isSet(const char* name, int i) {
    pm::Control* o = Form1.find(name, i);
    return o && o->value() != 0;
}

void focusEsc() {
    if (fw::PubObj)
        if (pm::Control* esc = fw::PubObj->find(names::txtEsc)) fw::PubObj->setFocus(*esc);
}

// The low-speed list of a formula table belongs to that table only.
void clearLabelGrid() { fw::layOutLabelGrid(Form1, {.columnLefts = kGridLefts, .rowShift = 2}); }

// The frames of the later steps are all hidden first, then the chosen content shows what it needs.
// Module and Calc keep their values, so choosing a module again can redraw the last kind of table
// at once.
void chooseType(int t) {
    if (!isSet("optTyp", t)) return;
    Typ = static_cast<int16_t>(t);
    clearLabelGrid();
    if (fw::PubObj) fw::PubObj->cls();
    for (const char* name : {"fraModule", "fraCalc", "fraGraph", "cmdGraph"}) setVisible(name, false);
    switch (t) {
        case 1: setVisible("fraModule", true); break;
        case 2: Graph_All_Tor(); break;
        case 3: Fuka_Table(); break;
        case 4: gears::Print_Fuka_Keisuu(20, 50); break;
        case 5: Speed_Factor_Sheet(); break;
        default: break;
    }
}

void chooseModule(int K) {
    if (!isSet("optModule", K)) return;
    Module = static_cast<int16_t>(K);
    // The frame is shown before Next_Step because that call either asks for the kind of
    // calculation or, if Calc is already set, redraws its table for the new module.
    setVisible("fraCalc", true);
    Next_Step();
}

// The table of kind Calc, drawn afresh on the main window.
void drawTable() {
    focusEsc();
    fw::Debug_On = -1;
    Cls_Use();
    clearLabelGrid();
    switch (Calc) {
        case 1: Calc_Cat(); break;
        case 2: Calc_Formula(); break;
        case 3: Calc_Power(); break;
        default: break;
    }
}

void chooseKind(int c) {
    if (!isSet("optCalc", c)) return;
    Calc = static_cast<int16_t>(c);
    // The graph choice is hidden while the table is drawn and returns for kind 1 alone, since
    // Graph_Tor_Ns does nothing for the other kinds.
    setVisible("fraGraph", false);
    drawTable();
    if (c == 1) setVisible("fraGraph", true);
}

void startUp(int) {
    // The start-up receives the catalog loading and the reset as separate steps, so that
    // Start_Reset also serves the menu's re-entry.
    fw::Start_Up(Form1, fw::StartUpSteps{.program = kProgram,
                                         .loadCatalogs = [] { gears::Gear_Data_Set(); },
                                         .settings = [] { fw::nInp = 0; },
                                         .title = "( 重力 単位 )        ",
                                         .reset = Start_Reset});
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Click, "optTyp", chooseType);
    p.on(pm::Event::Click, "optModule", chooseModule);
    p.on(pm::Event::Click, "optCalc", chooseKind);
    p.on(pm::Event::Click, "optGraph", [](int k) {
        if (isSet("optGraph", k)) Graph_Tor_Ns(k);
    });
    p.on(pm::Event::Click, "cmdGraph", [](int) { Force_Graph(); });
    p.on(pm::Event::Click, std::string(names::mnu_Form1), [](int n) { menu(n); });
    p.on(pm::Event::Timer, std::string(names::Timer1), [](int) { fw::Sousa_Hide_7(); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

void Cls_Use() { fw::resetPage(&Form1, fw::PageReset{}); }

void Start_Reset() {
    // The current page must be Form1 before focusEsc, which looks for its control on that page;
    // after a graph it would still be Form2.
    fw::PubObj = &Form1;
    focusEsc();
    fw::Debug_On = -1;
    fw::nCALC = 0;
    Cls_Use();
    for (const char* name : {"lblRem", "fraCalc", "fraModule", "fraGraph", "cmdGraph"}) setVisible(name, false);
    clearLabelGrid();
    Next_Step();
}

// With Module 3 and Calc 0 the user is asked for the calculation; with both set the table is drawn
// directly; without a module the guidance goes back to the start.
void Next_Step() {
    if (Module != 0 && Calc != 0)
        Calc_Again();
    else if (Module != 0)
        Sousa("Calc");
    else
        Sousa("Start");
}

void Calc_Again() { drawTable(); }

void menu(int n) {
    fw::Sousa_Hide_5();
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Start_Reset(); break;
        case 2: Read_Me_Text(); break;
        case 3: {
            // The graph choice comes back only where it was offered.
            const pm::Control* graphs = Form1.find("fraGraph");
            const bool graphShown = graphs && graphs->visible();
            // Controls that do not belong on paper are hidden for the printout and shown again
            // after it.
            for (const char* name : {"Line0", "fraGraph", "cmdGraph"}) setVisible(name, false);
            fw::Printer_Print();
            setVisible("Line0", true);
            setVisible("fraGraph", graphShown);
            if (Typ == 3) setVisible("cmdGraph", true);
            break;
        }
        default: fw::endProgram();
    }
}

}  // namespace rated_torque_review
