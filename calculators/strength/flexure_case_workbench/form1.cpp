// The case menu: 26 beam pictograms, each with its button; a button opens
// the window that computes its case.
#include <string>

#include "catalogs/steel_catalog.h"
#include "drawing/kit.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "pictograms.h"
#include "program.h"
#include "read_me_beam.h"
#include "resets/registry.h"
#include "windows.h"

namespace flexure_case_workbench {

// The chosen case, 1 to 26, or 0 before a choice. caseClicked writes it; openCaseWindow here and
// handBack in the picker cast it to int to tell the cases apart.
float TYP = 0;

namespace {

using pm::ControlKind;
namespace names = fw::names;

constexpr int kCaseButtons = 26;
constexpr const char* kMenuTitle = "材料力学( 重力 単位 )";

void resetTyp() { TYP = 0; }
RESETS_ENTRY("flexure_case_workbench case", resets::Layer::Programs, &resetTyp);

// Writing a guide line also makes it visible; an index that has no label is passed over.
void showGuide(int index, const std::string& text) {
    if (pm::Control* l = Form1.find(names::lblSousa, index)) {
        l->setText(text);
        l->setVisible(true);
    }
}

// Draws the 26 pictograms in two columns of 13 and places their buttons.
void Menu_Draw() {
    fw::Use_Clr(Form1);
    // y is counted upward for the pictograms while the buttons count downward, hence 183 - y. Case
    // 1 lies at y = 172 with its button at 11, case 13 at y = 16 with its button at 167. After
    // case 13 y returns to 185, so case 14 opens the right column level with case 1.
    float y = 185;
    for (int N = 1; N <= kCaseButtons; ++N) {
        const float x = N <= 13 ? 35.0f : 110.0f;
        y -= 13;
        if (N >= 25) drawing::gMoji(-0.0001f, x - 15.5f, y - 6, "多負荷");
        if (pm::Control* o = Form1.find(names::optUse, N)) {
            o->move(x - 20, 183 - y);
            o->setWidth(15);
            o->setText("No." + fw::NumText(N));
            o->setVisible(true);
        }
        gBeam_Midasi(N, x, y, 30);
        if (N == 13) y = 185;
    }
}

// The reset of the menu page: counters to 0, the start-up hints hidden, the
// menu drawn. The guidance is written here, after Form_Ini has laid out
// (and hidden) the guide labels, so that it shows.
void Menu_Reset() {
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    fw::I_Use = 0;
    fw::Use_Clr(Form1);
    fw::Sousa_Hide_7();
    showGuide(0, Form1.find(names::lblSousa, 0) ? Form1.find(names::lblSousa, 0)->text() : "");
    showGuide(1, "はり を 指定して下さい");
    showGuide(3, "ﾏｳｽの矢印を はり の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい");
    Menu_Draw();
}

// TYP has to be set before openCaseWindow, which reads it to choose the window. The buttons are
// cleared first so that the same case can be picked again on return.
void caseClicked(int i) {
    if (i < 1 || i > kCaseButtons) return;
    pm::Control* clicked = Form1.find(names::optUse, i);
    if (clicked && !clicked->value()) return;  // unset by the loop below
    TYP = static_cast<float>(i);
    fw::nCALC = 0;
    for (int k = 1; k <= kCaseButtons; ++k)
        if (pm::Control* o = Form1.find(names::optUse, k)) o->setValue(0);
    openCaseWindow();
}

void mainMenuClicked(int i) {
    if (pm::Control* ref = Form1.find(names::fraRef)) ref->setVisible(false);
    switch (i) {
        case 0: fw::toggleGuidance(); break;
        case 1: Read_Me_Beam(); break;
        case 2: fw::Printer_Print(); break;
        // Runs on into default, which only breaks.
        case 3: fw::endProgram();
        default: break;
    }
}

void designForm1(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setFontSize(9.75);
    fw::addFrameworkControls(p, {.guidesVisible = false});

    fw::addReferenceBox(p, 150, 20, 60);

    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    for (int i = 1; i <= 50; ++i) {
        // The buttons start hidden at provisional places; Menu_Draw moves 1 to 26 into position
        // and shows them.
        auto& o = p.add(ControlKind::OptionButton, names::optUse, i);
        o.move(2, 10 + 3 * i, 15, 4);
        o.setVisible(false);
    }

    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "　   Read Me", "     印刷", "     終了"};
    fw::addMenu(p, names::mnu_Form1, menu);

    p.on(pm::Event::Load, "", [](int) {
        // The menu takes no typed input, so the settings step puts nInp to 0; the load handler of
        // Form2 raises it to the row count of the case.
        fw::Start_Up(Form1, fw::StartUpSteps{.program = kProgram,
                                             .loadCatalogs = [] { catalogs::Katakou_Data(); },
                                             .settings = [] { fw::nInp = 0; },
                                             .title = kMenuTitle,
                                             .reset = Menu_Reset});
    });
    p.on(pm::Event::Click, names::optUse, caseClicked);
    p.on(pm::Event::Click, names::mnu_Form1, mainMenuClicked);
    p.on(pm::Event::Close, "", [](int) { fw::endProgram(); });
}

}  // namespace

// Cases 25 and 26 carry several loads and go to openMultiLoad; the others share Form2, which
// arranges its rows by case when it loads. TYP must already hold the case.
void openCaseWindow() {
    const int typ = static_cast<int>(TYP);
    if (typ == 25 || typ == 26) {
        openMultiLoad(typ);
        return;
    }
    fw::PubObj = &Form2;
    Form2.show();
}

pm::Page Form1("Form1", designForm1);

}  // namespace flexure_case_workbench
