#include "transfer_window/transfer_window.h"

#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "transfer_state.h"

namespace transfer_window {

namespace {

using pm::ControlKind;

constexpr pm::Colour kRed = 0xFF;
constexpr pm::Colour kBlue = 0xFF0000;
constexpr double kCaptionTop = 13.8, kBoxTop = 19.1, kBoxWidth = 16.4, kBoxHeight = 5.3;

struct Box {
    const char* caption;  // txm control name
    const char* box;      // txt control name
    const char* text;
    double left;
};

constexpr Box kBoxes[] = {
    {"txmLw", "txtLw", "Lw", 19.1},
    {"txmU12", "txtU12", "U12", 34.9},
    {"txmV12", "txtV12", "V12", 50.8},
    {"txmR1", "txtR1", "R1", 66.7},
    {"txmR2", "txtR2", "R2", 82.6},
    {"txmL1", "txtL1", "L1", 98.4},
    {"txmL2", "txtL2", "L2", 114.3},
    {"txmL56", "txtL56", "L56", 130.2},
    {"txmL57", "txtL57", "L57", 146.1},
    {"txmAc_Start", "txtA1_STA", "A1_Start", 161.9},
    {"txmAc_End", "txtA1_END", "A1_End", 178.9},
};

// The figure's extent and offsets: shown in guidance mode only.
constexpr Box kExtentBoxes[] = {
    {"txmg_Width", "txtg_Width", "g_Width", 0},
    {"txmg_Height", "txtg_Height", "g_Height", 0},
    {"txmg_X1", "txtg_X1", " g_X1", 0},
    {"txmg_Y1", "txtg_Y1", " g_Y1", 0},
};
constexpr double kExtentLeft = 156.6, kExtentTop = 27.5, kExtentStep = 5.3;

pm::Control& addCaption(pm::Page& p, const char* name, const char* text, double left, double top) {
    auto& c = p.add(ControlKind::Label, name);
    c.setText(text);
    c.setAlign(pm::TextAlign::Center);
    c.move(left, top, kBoxWidth, kBoxHeight);
    return c;
}

pm::Control& addBox(pm::Page& p, const char* name, double left, double top) {
    auto& b = p.add(ControlKind::TextBox, name);
    b.setAlign(pm::TextAlign::Right);
    b.move(left, top, kBoxWidth, kBoxHeight);
    return b;
}

void design(pm::Page& p) {
    p.setBackColor(pm::kWhite);
    p.setSize(268.8, 188.9);
    for (const Box& b : kBoxes) {
        const bool work = std::string(b.box) == "txtLw" || std::string(b.box) == "txtL57";
        addCaption(p, b.caption, b.text, b.left, kCaptionTop).setForeColor(work ? kRed : kBlue);
        addBox(p, b.box, b.left, kBoxTop);
    }
    int row = 0;
    for (const Box& b : kExtentBoxes) {
        const double top = kExtentTop + kExtentStep * row++;
        addCaption(p, b.caption, b.text, kExtentLeft, top).setVisible(false);
        addBox(p, b.box, kExtentLeft + kBoxWidth + 1, top).setVisible(false);
    }
    addCaption(p, "txmaLink_Min", "ﾘﾝｸ角 Min deg", 42.3, 27.5).setVisible(false);
    addBox(p, "txtA_Link_min", 42.3 + kBoxWidth + 6, 27.5).setVisible(false);

    auto& frame = p.add(ControlKind::Frame, "fraDraw");
    frame.setText("表示");
    frame.move(19.1, 26.5, 20, 15);
    static const char* const options[] = {"ｱﾆﾒ-ｼｮﾝ", "全ｽﾃｯﾌﾟ"};
    for (int i = 0; i <= 1; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optDraw", i);
        o.setText(options[i]);
        o.setContainer("fraDraw");
        o.move(1.5, 4 + 5 * i, 17, 4.5);
    }
    fw::addPauseButton(p, {.left = 107.2, .top = 1.3, .width = 21.4, .height = 6});
    fw::addPauseLabel(p, {.left = 130, .top = 2.5, .transparent = true});
    for (const char* name : {"cmdCalc", "cmdDraw"}) {
        auto& c = p.add(ControlKind::CommandButton, name);
        c.setText(std::string(name) == "cmdCalc" ? "計算" : "作図");
        c.setVisible(false);
    }
    fw::addFrameworkControls(p, {.guidesVisible = false, .transparentLabels = true});
    static const char* const menu[] = {".", "        <--- 戻る", "     印刷 ", "     終了"};
    fw::addMenu(p, "mnu_Form2", menu);
}

const fw::GuideTable& guides() {
    static const fw::GuideTable table{
        {
            {.key = "STA",
             .lines = fw::fixedLines(
                 {"表示 を 指定して下さい", "", "ﾏｳｽの矢印を 表示 の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"})},
            {.key = "Calc", .lines = fw::fixedLines({"終了 の 表示が出るまで お待ち下さい"})},
            {.key = "End",
             .lines = fw::fixedLines({"表示 の変更がなければ 終了 か ﾒﾆｭ-ﾊﾞ- の 何れかを ｸﾘｯｸして下さい"})},
        },
        "Private Sub Sousa",
    };
    return table;
}

void showExtentBoxes(bool shown) {
    for (const Box& b : kExtentBoxes)
        for (const char* name : {b.caption, b.box})
            if (pm::Control* c = Form2.find(name)) c->setVisible(shown);
}

void load(int) {
    fw::AN_Mode = 0;
    if (pm::Control* an = Form2.find(fw::names::lblAN)) an->setVisible(false);
    fw::PubObj = &Form2;
    Form2.show();
    Form2.setCaption(fw::Pro_Name + "          " + fw::Pro_Date);
    if (pm::Control* esc = Form2.find(fw::names::txtEsc)) esc->setVisible(true);
    fw::Form_Ini();
    guide("STA");
    fw::Sousa_Hide_7();
}

// A drawing option: the mode chosen, the option cleared so that it can be
// chosen again, and the drawing run as a sequence.
void optDraw(int index) {
    state().mode = index == kAnimation ? kAnimation : kAllSteps;
    if (pm::Control* o = Form2.find("optDraw", index)) o->setValue(0);
    fw::Run_Sequence([] { Calc(); });
}

void back() {
    fw::Abandon_Running();
    fw::backToMainForm(Form2);
}

void menu(int index) {
    fw::Sousa_Hide_5();
    switch (index) {
        case 0:
            fw::setGuidance(Form2, fw::AN_Mode == 0);
            showExtentBoxes(fw::AN_Mode != 0);
            break;
        case 1: back(); break;
        case 2: fw::Printer_Print(); break;
        case 3: fw::endProgram();
        default: break;
    }
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", load);
    p.on(pm::Event::Click, "optDraw", optDraw);
    p.on(pm::Event::Click, "mnu_Form2", menu);
    p.on(pm::Event::Close, "", [](int) { back(); });
}

}  // namespace

pm::Page Form2("Form2", designWithHandlers);

void guide(const char* key) { fw::showGuide(guides(), key); }

void openEmpty() {
    fw::PubObj = &Form2;
    if (!Form2.loaded()) Form2.load();
    Form2.show();
    fw::PubObj = &Form2;
}

void open(const Configuration& c) {
    openEmpty();
    const std::pair<const char*, float> values[] = {
        {"txtLw", c.Lw},         {"txtU12", c.U12},       {"txtV12", c.V12},         {"txtR1", c.R1},
        {"txtR2", c.R2},         {"txtL1", c.L1},         {"txtL2", c.L2},           {"txtL56", c.L56},
        {"txtA1_STA", c.A1_STA}, {"txtA1_END", c.A1_END}, {"txtg_Width", c.g_Width}, {"txtg_Height", c.g_Height},
        {"txtg_X1", c.g_X1},     {"txtg_Y1", c.g_Y1},
    };
    for (const auto& [name, value] : values)
        if (pm::Control* box = Form2.find(name)) box->setText(fw::NumText(value));
}

void closeIfOpen() {
    if (Form2.loaded()) fw::backToMainForm(Form2);
}

}  // namespace transfer_window
