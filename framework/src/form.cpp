/*
 * Readies the current page for a program and switches its shared guide, reference and frame
 * controls. Form_Ini does the readying: it turns the texts found in the input boxes into defaults,
 * then places the guide labels, the frame lines and the developer grid. Controls are looked up by
 * name through Ctl and a missing one is skipped, so pages with different controls can share this
 * code. PubObj has to be set before Form_Ini and Cls_All, or their page-wide steps are left out.
 */
#include "fw/form.h"

#include <string>

#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/state.h"
#include "fw/variant.h"
#include "pm/page.h"

namespace fw {
namespace {

constexpr pm::Colour kDarkGreen = 0x8000;

// Right edge of the working area (the right frame line).
constexpr double kWorkRight = kFrameLineX;
constexpr double kWorkBottom = 190;

constexpr int kDeveloperLabels = 120;
// Columns of the developer grid; the second sits at 221.
constexpr double kDeveloperLefts[] = {206, 221, 226, 236};

constexpr double kTwipsPerMm = 1440.0 / 25.4;

pm::Colour guideColour(int i) {
    switch (i) {
        case 3:
        case 7:
        case 8:
        case 9: return kDarkGreen;
        case 5:
        case 6: return pm::kRed;
        default: return pm::kBlue;
    }
}

// Moves each box's text into Inp_Def and blanks the box. It has to run while the boxes still hold
// their designed texts, because a later run takes whatever stands in them by then.
void takeInputDefaults() {
    for (int i = 1; i <= nInp; ++i) {
        if (pm::Control* box = Ctl(names::txtInp, i)) {
            Inp_Def(i) = CSng(Val(box->text()));
            box->setText("");
        }
        // Set even for a row that has no box. Inp_GotFocus and beginRowEntry read -1 as "this row
        // has a default to offer".
        Inp_Def_Flag(i) = -1;
    }
}

void layOutGuideLabels() {
    for (int i = 0; i < kGuideLabels; ++i) {
        pm::Control* l = Ctl(names::lblSousa, i);
        if (!l) continue;
        if (i == 0) {
            l->setFontBold(true);
            l->setFontUnderline(true);
        }
        l->setFontSize(i <= 1 ? 10 : 8);
        // The common place comes first; the table below then moves the labels that differ, so
        // label 1 is the one that stays here.
        l->move(15, 1);
        l->setForeColor(guideColour(i));
    }
    if (pm::Control* an = Ctl(names::lblAN)) an->move(1, 1.5);

    struct Place {
        int index;
        double left, top;
    };
    // Places that differ from (15, 1).
    static const Place places[] = {{0, 5, 1},   {2, 15, 6},   {3, 88, 1},   {4, 126, 6}, {5, 126, 6},
                                   {6, 126, 6}, {7, 15, 167}, {8, 15, 171}, {9, 15, 176}};
    for (const Place& p : places)
        if (pm::Control* l = Ctl(names::lblSousa, p.index)) l->move(p.left, p.top);

    static const char* const hints[] = {
        "始めてこのﾌﾟﾛｸﾞﾗﾑを御使用の時は、ﾒﾆｭ-ﾊﾞ-のRead_Me をｸﾘｯｸして下さい",
        "ﾒﾆｭ-ﾊﾞ- の Sample を ｸﾘｯｸすると Sample用の数値が 入力されます",
        "計算ﾐｽ,使い勝手の悪い点 がありましたら ﾒﾆｭ-ﾊﾞ-のRead_Meをｸﾘｯｸして 最下段記述の宛名に連絡下さい"};
    for (int i = 7; i <= 9; ++i)
        if (pm::Control* l = Ctl(names::lblSousa, i)) l->setText(hints[i - 7]);

    // Hidden last, so the page starts without guide lines until a program shows them.
    for (int i = 0; i < kGuideLabels; ++i)
        if (pm::Control* l = Ctl(names::lblSousa, i)) l->setVisible(false);
}

void layOutFrameLines() {
    if (pm::Control* top = Ctl(names::Line0)) {
        top->setBorderColor(pm::kBlue);
        top->setLine(0, 0, kWorkRight, 0);
    }
    if (pm::Control* right = Ctl(names::Line1)) {
        right->setBorderColor(0xFFFF80);
        right->setLine(kWorkRight, 0, kWorkRight, kWorkBottom);
    }
}

// Stops at the first missing label instead of skipping it, so a gap in the numbering would leave
// the labels after it as they are.
void hideGuideLabelsFrom(int first) {
    for (int i = first; i < kGuideLabels; ++i) {
        pm::Control* l = Ctl(names::lblSousa, i);
        if (!l) return;
        l->setVisible(false);
    }
}

}  // namespace

// Lays the grid out in the developer columns. A window with its own columns has to lay out its
// grid after this call, as Form2's load does, or these would replace them.
void Form_Ini() {
    takeInputDefaults();
    if (PubObj) PubObj->setFontName(pm::kPageFont);
    if (pm::Control* pause = Ctl(names::cmdPause)) pause->setWidth(21.4);
    layOutGuideLabels();
    layOutFrameLines();
    if (pm::Control* esc = Ctl(names::txtEsc)) esc->move(kWorkRight, 1);
    if (PubObj) layOutLabelGrid(*PubObj, {.columnLefts = kDeveloperLefts, .lastLabel = kDeveloperLabels});
}

void hideUseCut(pm::Page* page) { resetPage(page, {.clear = PageReset::Clear::None, .deleteOptions = true}); }

void Cls_All() {
    if (!PubObj) return;
    resetPage(PubObj, {.clear = PageReset::Clear::Window,
                       .pauseButtonReset = true,
                       .hideCalc = true,
                       .hidePause = true,
                       .guides = PageReset::Guides::Emptied,
                       .deleteOptions = true});
}

void Ref_Show() {
    int n = 0;
    for (int i = Ref_Txt.upper(); i >= Ref_Txt.lower() && n == 0; --i)
        if (!Ref_Txt(i).empty()) n = i;
    if (n == 0) return;
    pm::Control* frame = Ctl(names::fraRef);
    pm::Control* label = Ctl(names::lblRef);
    if (frame) {
        frame->setHeight(7.0 * n + 2);
        frame->setVisible(true);
    }
    std::string caption = Ref_Txt(1);
    for (int i = 2; i <= n; ++i) caption += "\r\r" + Ref_Txt(i);
    if (label) label->setText(caption);
    // The label's width comes in twips inside the frame: / 56 makes it
    // (a little more than) millimetres.
    if (frame && label) frame->setWidth(label->width() * kTwipsPerMm / 56 + 4);
}

void Sousa_Hide() { hideGuideLabelsFrom(0); }
void Sousa_Hide_5() { hideGuideLabelsFrom(5); }
void Sousa_Hide_7() { hideGuideLabelsFrom(7); }

// Hides the whole guide first, so the "calculating" line in label 1 stands alone.
void Sousa_Calc() {
    for (int i = 0; i < kGuideLabels; ++i)
        if (pm::Control* l = Ctl(names::lblSousa, i)) l->setVisible(false);
    if (pm::Control* l = Ctl(names::lblSousa, 1)) {
        l->setText("計算中 (所定時間 ﾎﾟｳｽﾞ)");
        l->setVisible(true);
    }
}

// An index without a case, 9 among them, gives 0. The older palette differs at 5 and 6 and gives 0
// for 10 and 11 as well.
pm::Colour Color_N(int16_t index) {
    const bool older = variant().olderPalette;
    switch (index) {
        case 0: return 0xFFFFFF;
        case 1: return 0xFF;
        case 2: return 0xC000;
        case 3: return 0xFF0000;
        case 4: return 0xFFFFC0;
        case 5: return older ? 0xC0FFC0 : 0x80FF80;
        case 6: return older ? 0x80FFFF : 0xC0FFFF;
        case 7: return 0xFFC0FF;
        case 8: return 0xFF00FF;
        case 10: return older ? 0 : 0xFFFF;
        case 11: return older ? 0 : 0xC0C0C0;
        default: return 0;
    }
}

void Pub_Dummy(double, double, double) {}

}  // namespace fw
