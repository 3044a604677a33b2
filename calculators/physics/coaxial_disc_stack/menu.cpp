/*
 * Carries out the window's menu commands: it fills the part list with a worked example, draws the
 * read-me page, prints, or hands over to the framework. Examples and read-me share one path, in
 * which fixed-column text rows pass through loadRows into the table E_ and raise Parts. The
 * examples then run Calc on that table, while the read-me draws it with Draw_Body and calculates
 * nothing. Since loadRows appends, the list has to be emptied before each use.
 */
#include <string>
#include <string_view>

#include "coaxial_disc_stack.h"
#include "drawing/leaders.h"
#include "fw/control_names.h"
#include "fw/fixed_fields.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/messages.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "swivel_inertia/materials.h"

namespace coaxial_disc_stack {
namespace {

namespace names = fw::names;

// X, D, d, L, specific gravity at characters 1/4, 6/4, 11/4, 16/5, 22/4.
// clang-format off
const char* const kSample[] = {
    "   0   25    0    30 7.85",
    "  30   30    0   540 7.85",
    " 570   25    0   100 7.85",
    "  50  100   90   500 7.85",
    "  60   90   30    10 7.85",
    " 540   90   30   -10 7.85",
};
// A shaft with three steps whose GD^2 is worked out in the literature.
const char* const kSample2[] = {
    "   0   25    0    30 7.85",
    "  30   50    0   220 7.85",
    " 250   45    0    22 7.85",
    " 272   42    0    68 7.85",
};
// The read-me figure: a wider tube and an empty entry, none calculated.
const char* const kReadMe[] = {
    "   0   25    0    30 7.85",
    "  30   30    0   540 7.85",
    " 570   25    0   100 7.85",
    "  50  150  130   500 7.85",
    "  60  130   30    10 7.85",
    " 540  130   30   -10 7.85",
    " 540    0    0     0 7.85",
};
// clang-format on
constexpr fw::TextField kFields[] = {{1, 1, 4}, {2, 6, 4}, {3, 11, 4}, {4, 16, 5}, {5, 22, 4}};

void sample() {
    Inp_Clear();
    loadRows(kSample, static_cast<int>(std::size(kSample)));
    if (pm::Control* b = Form1.find("txtEw")) b->setText("  7.85");
    if (pm::Control* steel = Form1.find("optZ", 1)) steel->setValue(1);
    Calc();
}

// The worked answers of the second example beside the program's own.
void sample2() {
    Inp_Clear();
    loadRows(kSample2, static_cast<int>(std::size(kSample2)));
    Calc();
    fw::Moji_XY(-9, 54, 48, -10, "Sample 2 : 答え の 判っている 段付き軸 の 計算例");
    fw::Moji_XY(0, 58, 95, 10, "計算例 の 答え (W は 重量,  GD^2 の 単位は kgf*m^2)");
    // Fixed text, so a change to kSample2 does not reach these answers. The lines land at y 100,
    // 104, 108 and 112, above the total at 117; their GD^2 add up to 0.0052119, shown there as
    // 0.00521.
    const char* lines[] = {"(1) W = 0.116 (kgf)   GD^2 = 0.0000362", "(2) W = 3.395 (kgf)   GD^2 = 0.0042442",
                           "(3) W = 0.275 (kgf)   GD^2 = 0.0002784", "(4) W = 0.740 (kgf)   GD^2 = 0.0006531"};
    float y = 100;
    for (const char* line : lines) {
        fw::Moji_XY(0, 58, y, 10, line);
        y += 4;
    }
    fw::Moji_XY(0, 59, 117, -10, "軸全体              　GD^2 = 0.00521 ");
    if (pm::Control* b = Form1.find(names::txtInp_E, 1)) b->setForeColor(fw::Color_N(0));
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

void print() {
    // Hidden only while printing, to keep the frame off the printed form.
    if (pm::Control* f = Form1.find(names::fraInp_E)) f->setVisible(false);
    fw::Printer_Print_Btn();
    if (pm::Control* f = Form1.find(names::fraInp_E)) f->setVisible(true);
}

}  // namespace

// Stops without a message at kMaxParts, dropping the rows left over; a blank row uses up no part
// number. The second row of kSample becomes 30, 30, 0, 540 and 7.85 in columns 1 to 5.
void loadRows(const char* const* rows, int count) {
    for (int k = 0; k < count && Parts < swivel_inertia::kMaxParts; ++k) {
        const std::string_view row = rows[k];
        if (fw::trimSpaces(row).empty()) continue;
        ++Parts;
        // The fields fill columns 1 to 5 only, so a mass (6) or J (7) from an earlier calculation
        // would otherwise stay with the new part.
        for (int c = 0; c <= 7; ++c) fw::E_(Parts, c) = 0;
        fw::storeFields(fw::E_, Parts, row, kFields);
    }
}

void Read_Me_Text() {
    fw::PubObj->cls();
    Parts = 0;
    for (int r = 1; r <= swivel_inertia::kMaxParts; ++r)
        for (int c = 0; c <= 7; ++c) fw::E_(r, c) = 0;
    loadRows(kReadMe, static_cast<int>(std::size(kReadMe)));
    Draw_Body(2.5f, 60);
    // The positions follow the rows of kReadMe and must be moved with them: 590 lies within the
    // third row's 570 to 670. The labels number the figure, not the rows: "(5)" at 250, 70 falls
    // in the wall of row 4, between radii 65 and 75.
    drawing::gLeader_R(2.0091f, 15, 0, 0, 6, "(1)");
    drawing::gLeader_R(4.0091f, 150, 0, 0, 7, "(2)");
    drawing::gLeader_R(1.0091f, 590, 0, 0, 4, "(3)");
    drawing::gLeader_R(1.0091f, 65, 35, 0, 8, "(4)");
    drawing::gLeader_R(1.0091f, 250, 70, 0, 3, "(5)");
    drawing::gLeader_R(2.0091f, 535, 35, 0, 8, "(6)");
    fw::Down_X = 20;
    fw::Down_Y = 10;
    fw::Moji_Down_Pub4(-9, 0, -10.5, fw::Pro_Name + " の 計算。");
    fw::Moji_Down_Pub4(3, 3, 10,
                       "下図 (1)～(6) の様に 部品の位置と寸法 を入力すると、回転体の慣性ﾓ-ﾒﾝﾄ と GD^2 が求まります。");
    fw::Moji_Down_Pub4(0, 0, 10, "入力する順番は図のとうりでなくても、かまいません。");
    fw::Down_Y = 30;
    fw::Moji_Down_Pub4(-9, 0, 10, "GD^2 = 4 * J");
    fw::Moji_XY(0, 46, fw::Down_Y - 4, 10, "J は 軸心まわりの 慣性ﾓ-ﾒﾝﾄ");
    fw::Moji_Down_Pub4(0, 1, 10, "単位  GD^2 (kgf*m^2)　   J (kg*m^2)");
}

// PubObj is set back first because the read-me leaves it on its own page, and later drawing would
// go there. A number outside 0 to 5 ends the program.
void menu(int n) {
    fw::PubObj = &Form1;
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Inp_Clear(); break;
        case 2: sample(); break;
        case 3: sample2(); break;
        case 4: fw::Show_Read_Me(Read_Me_Text); break;
        case 5: print(); break;
        default: fw::endProgram();
    }
}

}  // namespace coaxial_disc_stack
