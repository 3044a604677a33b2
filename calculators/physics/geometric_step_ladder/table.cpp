#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/messages.h"
#include "fw/page_reset.h"
#include "fw/preferred_numbers.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/window_commands.h"
#include "geometric_step_ladder.h"
#include "svc/services.h"

namespace geometric_step_ladder {
namespace {

namespace names = fw::names;

// Table origin (mm) and the band colours of the four columns: light yellow,
// light pink, pale cyan, pale green.
constexpr float kX0 = 60, kY0 = 7;
constexpr float kTitleX = 16;
constexpr float kBands[] = {.997f, .989f, .899f, .896f};
// Column heads: the first 3 mm right of the table's left rule, each next
// one this much further right.
constexpr const char* kHeads[] = {"R 5", "R 10", "R 20", "R 40"};
constexpr float kHeadSteps[] = {0, 14, 14, 15};

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true},
                {.key = "End",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void Form_Reset() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    fw::Cls_Clr(Form1);
    Ref_Table();
}

void Ref_Table() {
    fw::PubObj = &Form1;
    focusEsc();
    fw::Cls_Clr(Form1);
    for (int k = 1; k <= kColumns; ++k) {
        const float R = kSeries[k - 1];
        fw::Ref_Num(R, 1, 10);
        const int count = static_cast<int>(fw::Ref_Val(0));
        for (int i = 1; i < count; ++i) fw::R_(i, k) = fw::Ref_Val(i);
        // The decade's end stands exactly as 10.
        fw::R_(count, k) = 10;
        fw::R_(0, k) = static_cast<float>(count);
        fw::Ri_MAX = static_cast<int16_t>(count);
    }
    Print_R();
    Sousa("End");
    ++fw::nCALC;
}

void Print_R() {
    fw::PubObj = &Form1;
    const int rows = fw::Ri_MAX;
    if (rows <= 0) {
        svc::services().msgBox("プリントする結果がありません", svc::kOkOnly, "Private Sub Print_R");
        return;
    }
    for (int j = 1; j <= kColumns; ++j) {
        fw::Col_Keta(j) = 5;
        fw::Col_Width(j) = 8;
        fw::Head_Txt(1, j).clear();
        fw::Col_Band(j) = kBands[j - 1];
    }
    for (int r = 2; r <= rows; ++r) fw::Row_Space(r) = (r - 1) % 5 == 0 ? .5f : 0;
    for (int r = 1; r <= rows; ++r)
        for (int j = 0; j <= kColumns; ++j) {
            fw::O_(r, j) = fw::R_(r, j);
            fw::O_Txt(r, j) = fw::R_Txt(r, j);
        }
    // The program's name is longer than the space left of the table at 21 mm:
    // it starts further left so that it ends before the table.
    fw::Moji_XY(0, kTitleX, 11, 11, "geometric_step_ladder");
    fw::PrintJL_2(kX0, kY0, -10, 0, 1, -1, rows, kColumns);
    float x = fw::Col_X(0) + 3;
    for (int k = 0; k < kColumns; ++k) {
        x += kHeadSteps[k];
        fw::Moji_XY(-1, x, kY0 + 2.5f, 10, kHeads[k]);
    }
    fw::Row_Flag_Clr();
}

void menu(int n) {
    static const fw::MenuBar kBar{.commands = {fw::Printer_Print, fw::endProgram}, .hidesReference = true};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace geometric_step_ladder
