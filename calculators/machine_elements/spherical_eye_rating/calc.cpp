#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/kit_state.h"
#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/display_time_bar.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/pen.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "linear_motion/rod_end_catalog.h"
#include "linear_motion/rod_end_drawing.h"
#include "spherical_eye_rating.h"
#include "svc/services.h"

namespace spherical_eye_rating {

namespace {

namespace names = fw::names;

constexpr float kTableX = 20, kTableY = 70;
constexpr int kColumns = 14;
constexpr int kAdoptButtons = 50;

void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

// The lower limits of f by the kind of load, above the notes.
void safetyGuide() {
    const char* const rows[][2] = {
        {"１方向で１定荷重", "2 ～ 3"}, {"１方向で変動荷重", "3 ～ 5"}, {"方向変動荷重", "5 ～ 8"}};
    fw::Head_Txt(1, 1) = "負荷の種類";
    fw::Head_Txt(1, 2) = "f の下限   ";
    fw::Col_Keta(1) = -1;
    fw::Col_Keta(2) = -1;
    fw::Col_Width(1) = 19;
    fw::Col_Width(2) = 9;
    for (int i = 1; i <= 3; ++i) {
        fw::O_Txt(i, 1) = rows[i - 1][0];
        fw::O_Txt(i, 2) = rows[i - 1][1];
    }
    // A pitch of 4.3 mm rather than the printer's 3.9: the last row's
    // full-width text (3.5 mm high) stays clear of the bottom rule.
    fw::PrintJL_2(80, 16, 10, 4.3f, 1, -1, 3, 2);
    fw::Moji_XY(-3, fw::Col_X(1) + 0.5f, 14, 10, "安全係数 f");
}

// What Pmax and Cd are, in two columns.
void formulaNotes() {
    const struct {
        float x;
        const char* lines[4];
    } columns[] = {
        {20, {"許容荷重 P", "Pmax (N) = 許容荷重 = Cs / f", "Cs   (N) = 静負荷容量(ﾗｼﾞｱﾙ)", "f        = 安全係数"}},
        {80,
         {"動負荷容荷重 Cd", "Cd  (N) = 動負荷容荷 = Cs / n^(1/3)", "Cs  (N) = 静負荷容量(ﾗｼﾞｱﾙ)",
          "n (rpm) = 回転数, 揺動回数"}}};
    for (const auto& c : columns) {
        fw::Tx_X = c.x;
        fw::Tx_Y = 35;
        for (int i = 0; i < 4; ++i) fw::Moji_Next(i == 0 ? -0.1f : 0, 0, 10, c.lines[i]);
    }
}

// The whole result page: guide, notes and the table (adopt buttons shown).
void resultsPage() {
    safetyGuide();
    formulaNotes();
    Print_R(1);
}

// The page as a calculation leaves it, with the size of row `row` red in
// the table and drawn below it.
void showAdopted(int row) {
    fw::PubObj = &Form1;
    Form1.cls();
    safetyGuide();
    formulaNotes();
    fw::Row_Color(row) = 1;
    Print_R(1);
    Draw_Rod_End(fw::R_(row, 2));
}

}  // namespace

void Calc_Rod_End() {
    fw::PubObj = &Form1;
    const float n = speed();
    if (!(n > 0) || !std::isfinite(n)) {
        // Only reachable with a box changed and not confirmed.
        svc::services().msgBox("回転数 揺動回数 が ありません   n = " + fw::NumText(n) + "\r\r数値を 入力して 下さい",
                               svc::kOkOnly | svc::kExclamation, "Private Sub Calc_Rod_End");
        if (pm::Control* b = Form1.find(names::txtInp, 1)) Form1.setFocus(*b);
        return;
    }
    focusEsc();
    fw::Cls_Hide(Form1);
    Use_No = 0;
    show("fraTYP", false);
    show(names::lblRem, false, 6);
    show(names::cmdPause, true);
    show(names::fraWait, true);
    fw::takeDisplayTime(Disp_Time);
    fillRatings(safetyFactor(), n);
    resultsPage();
    Sousa("End_Calc");
    ++fw::nCALC;
    show(names::cmdPause, false);
}

void Print_R(int mode) {
    // Without a count in Ri_MAX the lister takes R_(0, 0); no more rows
    // than there are adopt buttons.
    const float count = fw::Ri_MAX != 0 ? static_cast<float>(fw::Ri_MAX) : fw::R_(0, 0);
    if (!(count >= 1)) {
        svc::services().msgBox("ﾌﾟﾘﾝﾄする結果がありません\r\rRi_MAX = 0 And R_(0, 0) = 0", svc::kOkOnly,
                               "Private Sub Print_R");
        return;
    }
    const int rows = count > kAdoptButtons ? kAdoptButtons : static_cast<int>(count);
    const char* const head1[] = {"呼び  ", "ねじ径", "Cs    ", "Pmax  ", "Pmax  ", "Cd    ", "Cd    "};
    const char* const head2[] = {"   ", "mm ", "N  ", "N  ", "kgf", "N  ", "kgf"};
    const int widths[] = {9, 7, 7, 7, 7, 7, 7};
    for (int half = 0; half <= 1; ++half)
        for (int c = 0; c < 7; ++c) {
            const int j = 1 + 7 * half + c;
            fw::Head_Txt(1, j) = head1[c];
            fw::Head_Txt(2, j) = head2[c];
            fw::Col_Keta(j) = static_cast<int16_t>(c == 0 ? -1 : c == 1 ? 0 : 4);
            fw::Col_Width(j) = static_cast<int16_t>(widths[c]);
        }
    for (int i = 1; i <= rows; ++i)
        for (int j = 0; j <= kColumns; ++j) {
            fw::O_(i, j) = fw::R_(i, j);
            fw::O_Txt(i, j) = fw::R_Txt(i, j);
        }
    for (int j : {1, 8}) fw::Col_Band(j) = .997f;
    for (int j : {3, 4, 6, 10, 11, 13}) fw::Col_Band(j) = .989f;
    for (int j : {5, 7, 12, 14}) fw::Col_Band(j) = .899f;
    fw::Row_Space(6) = 1;
    // Each column as wide as its longest value (a Cd of 278000 N), the two
    // halves alike.
    fw::fitColumnWidths(1, kColumns, 1, rows, 2, -10);
    for (int c = 1; c <= 7; ++c) fw::Col_Width(c) = fw::Col_Width(c + 7) = std::max(fw::Col_Width(c), fw::Col_Width(c + 7));
    const float size = -fw::fitTable(1, kColumns, rows, 2, kTableX, 10);
    fw::PrintJL_2(kTableX, kTableY, size, 0, 2, -1, rows, kColumns);

    fw::Moji_XY(-3, 20, 62, 11, "安全係数 = " + fw::NumTextSigned(safetyFactor()));
    fw::Moji_XY(0, 100, 62, 10, "Pmax = 許容 静 負荷容量    Cd = 許容 動 負荷容量");
    fw::Moji_XY(-0.1f, fw::Col_X(3) + 5, 68, 10, "NHS T    めねじ                            NOS    おねじ");
    const float left = fw::Col_X(1), middle = fw::Col_X(8), right = fw::Col_X(kColumns + 1);
    fw::LineX(.333f, left, 65, right);
    for (float x : {left, middle, right}) fw::LineY(.333f, x, 70, 65);

    fw::Row_Flag_Clr();
    if (mode == 0) return;
    show(names::lblUse, true);
    for (int k = 1; k <= rows; ++k)
        if (pm::Control* o = Form1.find(names::optUse, k)) {
            o->move(14, fw::Row_Y(k));
            o->setVisible(true);
        }
}

void Draw_Rod_End(float size) {
    const int row = linear_motion::rodEndRow(size);
    if (row == 0) return;
    linear_motion::Rod_Dim_On = -1;
    drawing::Ko = Use_No >= 8 ? 2.0f : 1.0f;
    const float Ko = drawing::Ko;
    int16_t type = 0;
    for (int16_t t : {1, 2})
        if (pm::Control* o = Form1.find("optTyp", t); o && o->value() != 0) type = t;
    const float D = linear_motion::Rod_End_NHS_T_(row, 2);
    linear_motion::gspherical_eye_rating(1.009f, D / 2 + 30 * Ko, 35 * Ko, 0, type, size);
    linear_motion::gspherical_eye_rating(2.009f, 140 * Ko, 35 * Ko, 0, type, size);
    fw::Lbl_Rem(6, 105, 170, -3, 11, "Scale = 1/" + fw::NumText(Ko));
}

void optUse_Click(int i) {
    if (i < 1 || i > fw::Ri_MAX) return;
    focusEsc();
    Use_No = static_cast<int16_t>(i);
    Sousa("optUse");
    show("fraTYP", true);
    showAdopted(i);
}

void optTyp_Click() {
    for (int i = 1; i <= fw::Ri_MAX; ++i)
        if (pm::Control* o = Form1.find(names::optUse, i); o && o->value() != 0) showAdopted(i);
    Sousa("optUse");
}

// The factor's label at once; the table only once there is a speed to
// divide by.
void vsc0_Change() {
    if (pm::Control* l = Form1.find("lblVsc0", 1)) l->setText("f =" + fw::NumTextSigned(safetyFactor()));
    if (speed() > 0) Calc_Rod_End();
}

}  // namespace spherical_eye_rating
