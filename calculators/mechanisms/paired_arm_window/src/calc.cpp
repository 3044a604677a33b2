/*
 * Runs the calculation behind the window and draws its result. Calc points the shared page at
 * Form1 and picks the routine of the current variant. Each routine resets the page, reads the
 * input rows, has Duble_Kink leave a design in the global double_link::DL, and draws that design
 * with its notes. The sweep repeats the last two steps for each ratio and waits between drawings.
 * A run that reaches finish() raises nCALC, which makes a later complete entry in the rows
 * calculate at once.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "double_link/duble_kink.h"
#include "double_link/ratio_search.h"
#include "double_link_drawing/double_link_drawing.h"
#include "drawing/kit_state.h"
#include "drawing/scale.h"
#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "paired_arm_window/paired_arm_window.h"
#include "pm/text_metrics.h"
#include "svc/services.h"

namespace paired_arm_window {

namespace {

namespace names = fw::names;
namespace dld = double_link_drawing;

// The rod ends the closing lines advise, without a maker's series.
constexpr const char* kRodEndLine1 = "長期にわたり使用するためには ﾛｯﾄﾞｴﾝﾄﾞは、";
constexpr const char* kRodEndLine2 = "ﾒｰｶｰの無給油ﾀｲﾌﾟﾛｯﾄﾞｴﾝﾄﾞの様な調心性の物が御奨めです";
constexpr const char* kYellowLine = "黄色の線は ﾘﾝｸ角min を 目視する目的で 書かれた線です";

// A control that the variant's window lacks is passed over, so the routines can name the pause
// controls without asking which variant runs.
void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

// One line of the notes beside the study: colour, gap to the line before, size, text.
struct Note {
    // The gap is added before the line is written, so the first one counts from the y given to
    // notes(). With y = 46 and gaps 0, 5, 6, 5 the lines stand at 46, 51, 57 and 62. A negative
    // size goes to Moji_XY as it is, while notesArea measures with its magnitude.
    float colour;
    float gap;
    double size;
    const char* text;
};

constexpr float kNotesX = 96;

void notes(float y, std::initializer_list<Note> lines) {
    for (const Note& n : lines) {
        y += n.gap;
        fw::Moji_XY(n.colour, kNotesX, y, n.size, n.text);
    }
}

// Where notes(y, lines) writes: from the first line's top to the last
// line's foot, from x 96 to the end of the longest line.
drawing::PageRect notesArea(float y, std::initializer_list<Note> lines) {
    // Top and bottom start inverted so that the first line sets both. An empty list would leave
    // the area inverted.
    drawing::PageRect area{kNotesX, 1e9, kNotesX, -1e9};
    for (const Note& n : lines) {
        y += n.gap;
        const double size = std::fabs(n.size);
        // The y of a note is not its top edge: the top lies Moji_H above it. This loop must step y
        // just as notes() does, or the reserved area and the text drift apart.
        const double top = y - fw::Moji_H(size);
        area.top = std::min(area.top, top);
        area.bottom = std::max(area.bottom, top + pm::textHeight(size));
        area.right = std::max(area.right, kNotesX + pm::textWidth(n.text, size));
    }
    return area;
}

// The motion study of the current design with the follower pivot at page
// (x, 134) mm with its table, the angle-name figure, then the notes from y
// (the study's labels keep off them).
void drawStudy(float R2, float x, float dir, float notesY, std::initializer_list<Note> lines) {
    // The design must already be in DL, because only R2 is passed in, for the scale. Clearing here
    // removes the drawing of the ratio before.
    Form1.cls();
    drawing::Ko = drawing::gScale(0, 5 * R2, 5, 0, 0);
    // The angle-name figure first: the study's labels keep off it.
    dld::gKigou_Kakudo(20, 110);
    // The same y and list go to notesArea and to notes, so the space kept free is the space then
    // written on.
    dld::gDuble_Link(dld::kMotionStudy, x, 50, dir, notesArea(notesY, lines));
    notes(notesY, lines);
}

// The first range message of the angles, shown once: the ratio cannot mend it.
bool anglesInRange(float A1, float A2, float g) {
    // A null message means that the angles are in range.
    const char* message = double_link::rangeMessage(A1, A2, g);
    if (!message) return true;
    svc::services().msgBox(message, svc::kOkOnly, double_link::kTitle);
    return false;
}

// Also runs after an angle refusal or a search without result, so nCALC rises there too. Refused
// rows, and a given ratio without a design, return before it and leave nCALC as it was.
void finish() {
    Sousa("End");
    ++fw::nCALC;
    show(names::lblPause, false);
    show(names::cmdPause, false);
}

void Calc_DL_Sweep() {
    focusEsc();
    fw::resetPage(&Form1, fw::kClsHide);
    Sousa("Calc");
    show(names::cmdCalc, false);
    show(names::cmdPause, true);
    show(names::lblPause, true);
    show(names::fraWait, true);
    std::vector<float> in;
    // finish() is not reached from here, so the pause controls shown above have to be hidden by
    // hand.
    if (!readRows(in)) {
        show(names::lblPause, false);
        show(names::cmdPause, false);
        return;
    }
    // Values are taken by position, so the variant's rows must stand in this order. The
    // given-ratio variant has the ratio fourth and g fifth.
    const float R2 = in[0], A1 = in[1], A2 = in[2], g = in[3];
    if (anglesInRange(A1, A2, g)) {
        float displayTime = 1;
        for (float ratio : double_link::sweepRatios()) {
            // Read again for each ratio, so a display time chosen during the sweep counts from the
            // next ratio on.
            fw::takeChosenDisplayTime(Form1, displayTime);
            if (pm::Control* label = Form1.find(names::lblPause))
                label->setText("表示時間 " + fw::NumTextSigned(displayTime) + " (sec) で 次の Lc / R2");
            double_link::Duble_Kink(R2, A1, A2, ratio, g);
            // A ratio without a design is skipped with no drawing and no wait.
            if (double_link::DL.OK != 1) continue;
            drawStudy(R2, 140, 180, 46,
                      {{3.0001f, 0, -11, "Lc / R2 を 0.05 増加させて ﾀﾞﾌﾞﾙ ﾘﾝｸ を 作図します"},
                       {0.0001f, 5, -10, kYellowLine},
                       {0, 6, 10, kRodEndLine1},
                       {0, 5, 10, kRodEndLine2}});
            fw::Wait_Sec(displayTime);
        }
    }
    finish();
}

void Calc_DL_Given() {
    focusEsc();
    fw::resetPage(&Form1, {.clear = fw::PageReset::Clear::Current, .releasePause = true, .hideCalc = true});
    std::vector<float> in;
    if (!readRows(in)) return;
    const float R2 = in[0], A1 = in[1], A2 = in[2], ratio = in[3], g = in[4];
    double_link::Duble_Kink(R2, A1, A2, ratio, g);
    // The angles get no range check of their own here: a design that fails for whatever reason
    // ends in this one message.
    if (double_link::DL.OK != 1) {
        svc::services().msgBox(
            "仕様を満足する結果がもとめれません。\r\rﾒﾆｭ- ﾊﾞ- の Sample をｸﾘｯｸして、ｲﾝﾌﾟｯﾄ ﾃﾞ-ﾀ の参考にして下さい。",
            svc::kOkOnly, fw::Pro_Name);
        return;
    }
    drawStudy(R2, 155, 200, 46,
              {{3.0001f, 0, -11, "指定した Lc / R2 の ﾀﾞﾌﾞﾙ ﾘﾝｸ"},
               {0.0001f, 5, -10, kYellowLine},
               {0, 6, 10, kRodEndLine1},
               {0, 5, 10, kRodEndLine2}});
    finish();
}

void Calc_DL_Min() {
    focusEsc();
    fw::resetPage(&Form1, fw::kClsHide);
    std::vector<float> in;
    if (!readRows(in)) return;
    const float R = in[0], A1 = in[1], A2 = in[2], g = in[3];
    if (!anglesInRange(A1, A2, g)) {
        finish();
        return;
    }
    const auto ratio = double_link::smallestRatio(R, A1, A2, g);
    if (!ratio) {
        svc::services().msgBox("Lc / R2 = 1.4 までに 仕様を満足する結果がもとめれません。", svc::kOkOnly,
                               "Private Sub Calc_DL_Min");
        finish();
        return;
    }
    // The design is computed once more for the ratio found, so that DL holds this one whichever
    // ratio the search tried last.
    double_link::Duble_Kink(R, A1, A2, *ratio, g);
    drawStudy(R, 145, 180, 46,
              {{3.0001f, 0, -11, "Lc / R2 が min の ﾀﾞﾌﾞﾙ ﾘﾝｸ"},
               {0.0001f, 5, -10, kYellowLine},
               {0, 5, 10, "装置の大きさとしては最小になりますが、"},
               {0, 5, 10, "ﾚﾊﾞｰをへの字形に曲げる必要がある場合があります"},
               {0, 6, 10, kRodEndLine1},
               {0, 5, 10, kRodEndLine2}});
    finish();
}

}  // namespace

void Calc() {
    // A read-me page may have been the current page, and the text calls take no page argument, so
    // this comes before the routines draw.
    fw::PubObj = &Form1;
    switch (variant().run) {
        case Run::Sweep: Calc_DL_Sweep(); break;
        case Run::Given: Calc_DL_Given(); break;
        case Run::Smallest: Calc_DL_Min(); break;
    }
}

}  // namespace paired_arm_window
