#include "fw/read_me.h"

#include <string>

#include "fw/convert.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/page_design.h"
#include "fw/printing.h"
#include "fw/state.h"
#include "fw/variant.h"

namespace fw {
namespace {

using pm::ControlKind;

constexpr pm::Colour kGreen = 0xC000;
constexpr int kGridLabels = 150;
constexpr int kGridRows = 30;
constexpr double kGridTop = 44.45;
constexpr double kGridRowStep = 4.233;

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Read Me");
    auto& size = p.add(ControlKind::Label, "lblGamenSize");
    size.setText("画面の領域は、1024 X 768 ﾋﾟｸｾﾙ を使用して下さい。");
    size.setAutoSize(true);
    size.setTransparent(true);
    size.setForeColor(kGreen);
    size.setFontSize(8);
    size.move(120, 1);
    addFrameworkControls(p, {.focusLabel = true});
    if (!variant().readMeWithoutGrid) {
        for (int i = 0; i <= kGridLabels; ++i) p.add(ControlKind::Label, "lblOOF", i).move(206, kGridTop, 10, 4);
    }
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "        <--- 戻る", "     印刷", "     終了"};
    for (int i = 0; i <= 3; ++i) p.add(ControlKind::Menu, "mnu_Form_Read_Me", i).setText(menu[i]);
}

std::string caption() {
    // The older framework (feed_spindle_transfer) names the program first.
    if (variant().olderPrintHeader) return Pro_Name + " の Read_Me          " + Pro_Date;
    return Pro_Date + "  " + Author_Lbl + "     " + Pro_Name + "     " + "Read_Me" + std::string(20, ' ');
}

// The developer label grid: five columns 10 mm apart from OOF_Left, rows
// 4.233 mm apart, 2 mm lower than on a main window.
void layOutGrid() {
    pm::Control* first = Ctl("lblOOF", 0);
    if (!first) return;
    first->setTop(kGridTop);
    first->setForeColor(Color_N(3));
    for (i_Pub = 0; i_Pub <= kGridLabels; ++i_Pub) {
        pm::Control* l = Ctl("lblOOF", i_Pub);
        if (!l) continue;
        l->setTransparent(true);
        l->setText("");
        l->setVisible(true);
        const int column = i_Pub <= kGridRows ? 0 : (i_Pub - 1) / kGridRows;
        l->setLeft(OOF_Left + 10.0 * column);
    }
    for (int r = 1; r <= kGridRows; ++r) {
        Y_Pub = CSng(first->top() + kGridRowStep * r + 2);
        for (int column = 0; column <= 4; ++column)
            if (pm::Control* l = Ctl("lblOOF", r + kGridRows * column)) l->setTop(Y_Pub);
    }
}

void load(int) {
    AN_Mode = 0;
    if (pm::Control* an = Form_Read_Me.find("lblAN")) an->setVisible(false);
    PubObj = &Form_Read_Me;
    Form_Read_Me.show();
    Form_Read_Me.cls();
    Form_Ini();
    Sousa_Hide_7();
    Form_Read_Me.setCaption(caption());
    if (OOF_Left == 0) OOF_Left = 206;
    layOutGrid();
}

void back() {
    Form_Read_Me.unload();
    PubObj = MainForm;
    if (MainForm) MainForm->show();
}

void menu(int index) {
    switch (index) {
        case 0:
            AN_Mode = AN_Mode == 0 ? -1 : 0;
            if (pm::Control* an = Form_Read_Me.find("lblAN")) an->setVisible(AN_Mode != 0);
            break;
        case 1:
            back();
            break;
        case 2:
            if (pm::Control* size = Form_Read_Me.find("lblGamenSize")) size->setVisible(false);
            Printer_Print();
            break;
        case 3:
            endProgram();
        default:
            break;
    }
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", load);
    p.on(pm::Event::Close, "", [](int) { back(); });
    p.on(pm::Event::Click, "mnu_Form_Read_Me", menu);
}

}  // namespace

pm::Page Form_Read_Me("Form_Read_Me", designWithHandlers);

void Show_Read_Me(const std::function<void()>& writer) {
    PubObj = &Form_Read_Me;
    Form_Read_Me.show();
    if (writer) writer();
}

}  // namespace fw
