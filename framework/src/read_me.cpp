#include "fw/read_me.h"

#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/page_design.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/variant.h"

namespace fw {
namespace {

using pm::ControlKind;

constexpr pm::Colour kGreen = 0xC000;
constexpr int kGridLabels = 150;
constexpr int kGridColumns = 5;

void designReadMe(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Read Me");
    auto& size = p.add(ControlKind::Label, names::lblGamenSize);
    size.setText("画面の領域は、1024 X 768 ﾋﾟｸｾﾙ を使用して下さい。");
    size.setAutoSize(true);
    size.setTransparent(true);
    size.setForeColor(kGreen);
    size.setFontSize(8);
    size.move(120, 1);
    addFrameworkControls(p, {.focusLabel = true});
    if (!variant().readMeWithoutGrid) {
        for (int i = 0; i <= kGridLabels; ++i)
            p.add(ControlKind::Label, names::lblOOF, i).move(206, kLabelGridTop, 10, 4);
    }
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "        <--- 戻る", "     印刷", "     終了"};
    for (int i = 0; i <= 3; ++i) p.add(ControlKind::Menu, names::mnu_Form_Read_Me, i).setText(menu[i]);
}

std::string caption() {
    // The older printers' edition names the program first.
    if (variant().olderPrintHeader) return Pro_Name + " の Read_Me          " + Pro_Date;
    return Pro_Date + "  " + Author_Lbl + "     " + Pro_Name + "     " + "Read_Me" + std::string(20, ' ');
}

// The developer label grid: five columns 10 mm apart from OOF_Left, rows
// 2 mm lower than on a main window.
void layOutGrid() {
    double lefts[kGridColumns];
    for (int column = 0; column < kGridColumns; ++column) lefts[column] = OOF_Left + 10.0 * column;
    layOutLabelGrid(Form_Read_Me, {.columnLefts = lefts, .lastLabel = kGridLabels, .rowShift = 2});
    // The grid's loop ran on the shared counter: it stays where it stopped.
    if (Form_Read_Me.find(names::lblOOF, 0)) i_Pub = kGridLabels + 1;
}

void loadReadMe(int) {
    setGuidance(Form_Read_Me, false);
    PubObj = &Form_Read_Me;
    Form_Read_Me.show();
    Form_Read_Me.cls();
    Form_Ini();
    Sousa_Hide_7();
    Form_Read_Me.setCaption(caption());
    if (OOF_Left == 0) OOF_Left = 206;
    layOutGrid();
}

// The print entry leaves the screen-size hint off the printout.
void printPage() {
    if (pm::Control* size = Form_Read_Me.find(names::lblGamenSize)) size->setVisible(false);
    Printer_Print();
}

void designReadMeWithHandlers(pm::Page& p) {
    designReadMe(p);
    p.on(pm::Event::Load, "", loadReadMe);
    onSecondaryMenu(p, names::mnu_Form_Read_Me, {.print = printPage});
}

}  // namespace

pm::Page Form_Read_Me("Form_Read_Me", designReadMeWithHandlers);

void Show_Read_Me(const std::function<void()>& writer) {
    PubObj = &Form_Read_Me;
    Form_Read_Me.show();
    if (writer) writer();
}

}  // namespace fw
