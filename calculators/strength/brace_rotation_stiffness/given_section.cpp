/*
 * Takes a flat bar or rectangular pipe by its dimensions, works out its weight and torsional
 * values and shows them as a preview to adopt or drop. givenSection opens the boxes for the kind,
 * sizeKey handles Enter in each box, and preview calculates once the boxes in use are above 0.
 * Given_Kind ties these steps together, as it decides how many boxes count and which formulas
 * apply. The result is left in row 1 of O_, where adoptPreview picks it up.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "brace_rotation_stiffness.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "fw/typed_numbers.h"
#include "resets/registry.h"
#include "svc/services.h"
#include "torsion/twist.h"
#include "window.h"

namespace brace_rotation_stiffness {

// The kind being entered, kFlatBar or kGivenRectPipe, or 0 when none is. At 0 sizeKey ignores
// Enter; adopting or dropping the preview brings it back to 0.
int Given_Kind = 0;

namespace {

void resetGiven() { Given_Kind = 0; }
RESETS_ENTRY("brace_rotation_stiffness", resets::Layer::Programs, &resetGiven);

struct SizeBox {
    const char* caption;
    float defaultValue;
};
// clang-format off
constexpr SizeBox kFlatBoxes[] = {{"幅 (mm)", 100}, {"  板厚 (mm)", 19}};
constexpr SizeBox kPipeBoxes[] = {{"H (mm)", 150}, {"B (mm)", 75}, {"T (mm)", 10}};
// clang-format on

int boxCount() { return Given_Kind == kFlatBar ? 2 : 3; }
// i counts from 1 and must not exceed boxCount(), since the flat bar has only two entries.
const SizeBox& sizeBox(int i) { return Given_Kind == kFlatBar ? kFlatBoxes[i - 1] : kPipeBoxes[i - 1]; }

pm::Control* box(int i) { return Form1.find("txtSize", i); }
float boxValue(int i) {
    pm::Control* b = box(i);
    return fw::boxValue(b);
}

// The page with only the heading figure, for a new preview.
void clearPreview() {
    fw::PubObj = &Form1;
    Form1.cls();
    Brace_Sketch();
}

void previewFlatBar(float L) {
    float H = boxValue(1), T = boxValue(2);
    // The larger value is taken as the height, so 19 x 100 gives the same bar as 100 x 19 and the
    // ratio r is never below 1.
    if (T > H) std::swap(H, T);
    // Weight in kg per metre from mm: 100 x 19 gives 0.00785 * 1900 = 14.915.
    const float w = static_cast<float>(0.00785 * H * T);
    const double r = double(H) / T;
    // Both factors fall towards a limit as the bar gets thinner, with 3 as the floor. For 100 x
    // 19, r is 5.263, K1 3.423 and K2 3.388; at r = 40, K1 would be 2.972 and is raised to 3.
    const float K1 = static_cast<float>(fw::Max2(3, fw::Pround_Sig(2.03 / std::pow(r, 0.762) + 2.85, 4)));
    const float K2 = static_cast<float>(fw::Max2(3, fw::Pround_Sig(4.022 / std::pow(r, 1.568) + 3.09, 4)));
    // For 100 x 19 this is 79380 * 100 * 6859 / 3.388, rounded to 1.61e10, and kRe9 becomes 16.1.
    const float Re = fw::Pround_Sig(79380.0 * H * double(T) * T * T / K2, 3);
    for (int j = 0; j <= kColumns; ++j) fw::O_(1, j) = 0;
    fw::O_(1, kKind) = kFlatBar;
    fw::O_(1, kUnitWeight) = w;
    fw::O_(1, kWeight) = fw::Pround_Sig(w * L, 3);
    fw::O_(1, kK1) = K1;
    fw::O_(1, kK2) = K2;
    fw::O_(1, kRe) = Re;
    fw::O_(1, kDim1) = H;
    fw::O_(1, kDim2) = T;
    fw::O_(1, kRe9) = fw::Pround_Sig(Re / 1e9, 3);
    fw::O_Txt(1, 1) = "ﾌﾗｯﾄ ﾊﾞ-   H " + fw::NumTextSigned(H) + "  T " + fw::NumTextSigned(T);
    clearPreview();
    fw::Moji_XY(0, x0 - 4, y0 - 4, 10,
                fw::O_Txt(1, 1) + "   Re " + fw::NumTextSigned(fw::O_(1, kRe9)) + "   Ww " + fw::NumTextSigned(w));
}

// A wall of half the height or width or more leaves no hollow: refused.
bool previewRectPipe(float L) {
    const float H = boxValue(1), B = boxValue(2), T = boxValue(3);
    // Tested before O_ is touched. With B = 75 a wall of 37.5 is already refused, as the hollow
    // would be gone.
    if (2 * T >= H || 2 * T >= B) {
        svc::services().msgBox("板厚が不適当  H =" + fw::NumTextSigned(H) + "   B =" + fw::NumTextSigned(B) +
                                   "   T =" + fw::NumTextSigned(T) + "\r\r板厚は 高さと幅の 1/2 未満 にして下さい",
                               svc::kOkOnly | svc::kExclamation, "txtSize_KeyPress");
        if (pm::Control* t = box(3)) Form1.setFocus(*t);
        return false;
    }
    const double t = T;
    // The section has outer corners of radius 2t and inner ones of radius t: the first term is the
    // four corners, the second the flat walls between them. 150 x 75 x 10 gives 942.5 + 2900 mm2,
    // or about 30.16 kg/m.
    const float w = static_cast<float>(0.00785 * (3.141592 * ((2 * t) * (2 * t) - t * t) + 2 * t * (H + B - 8 * t)));
    // Area inside the middle line of the wall, whose corners have radius 1.5t; 0.8584 is 4 - pi,
    // the part a rounded corner loses. For 150 x 75 x 10, 9100 - 193.14 rounds to 8910.
    const float Ae = fw::Pround_Sig((H - t) * (B - t) - 0.8584 * (1.5 * t) * (1.5 * t), 3);
    // Length of the same middle line: 450 - 65.752 rounds to 384 for 150 x 75 x 10.
    const float Se = fw::Pround_Sig(2 * (double(H) + B) - 6.5752 * t, 3);
    // The factor is four times the 79380 of the flat bar, so the two must change together. With
    // the values above, Re is 6.56e11.
    const float Re = fw::Pround_Sig(317520 * t * double(Ae) * Ae / Se, 3);
    for (int j = 0; j <= kColumns; ++j) fw::O_(1, j) = 0;
    fw::O_(1, kKind) = kGivenRectPipe;
    fw::O_(1, kUnitWeight) = w;
    fw::O_(1, kWeight) = fw::Pround_Sig(w * L, 3);
    fw::O_(1, kAe) = Ae;
    fw::O_(1, kSe) = Se;
    fw::O_(1, kRe) = Re;
    fw::O_(1, kDim1) = H;
    fw::O_(1, kDim2) = B;
    fw::O_(1, kWall) = T;
    fw::O_(1, kRe9) = fw::Pround_Sig(Re / 1e9, 3);
    fw::O_Txt(1, 1) = "特矩形ﾊﾟｲﾌﾟ" + fw::NumTextSigned(H) + "x" + fw::NumTextSigned(B) + "x" + fw::NumTextSigned(T);
    clearPreview();
    fw::Moji_XY(0, x0 - 4, y0 - 4, 10,
                "特 矩形 ﾊﾟｲﾌﾟ   H " + fw::NumTextSigned(H) + "  B " + fw::NumTextSigned(B) + "  T " +
                    fw::NumTextSigned(T) + "   Re " + fw::NumTextSigned(fw::O_(1, kRe9)));
    return true;
}

// With every box above 0: the preview, the adopt and drop buttons.
void preview() {
    for (int i = 1; i <= boxCount(); ++i)
        if (!(boxValue(i) > 0)) return;
    const float L = rowValue(1) / 1000;
    if (Given_Kind == kFlatBar)
        previewFlatBar(L);
    else if (!previewRectPipe(L))
        return;
    show("cmdUse", true);
    show("cmdCut", true);
    Sousa("Saiyou");
}

}  // namespace

void givenSection(int k) {
    Sousa(k == kFlatBar ? "Za_8" : "Za_9");
    if (tieLength("optZa_Click") == 0) return;
    Page_Clear();
    show("cmdUse", false);
    show("cmdCut", false);
    // Has to be set before the loop, as boxCount and sizeBox choose by it.
    Given_Kind = k;
    for (int i = 1; i <= 3; ++i) {
        const bool used = i <= boxCount();
        if (pm::Control* c = Form1.find("lblSize", i)) {
            c->setText(used ? sizeBox(i).caption : "");
            c->setVisible(used);
        }
        if (pm::Control* b = box(i)) {
            b->setText("");
            b->setVisible(used);
        }
    }
    if (pm::Control* first = box(1)) Form1.setFocus(*first);
}

void sizeKey(int i, int& key) {
    if (tieLength("txtSize_KeyPress") == 0) {
        key = 0;
        return;
    }
    // The box number is checked here because sizeBox(i) below would otherwise read past the flat
    // bar's two entries.
    if (key != pm::kKeyEnter || Given_Kind == 0 || i > boxCount()) return;
    key = 0;
    pm::Control* b = box(i);
    if (!b) return;
    b->setBackColor(pm::kWindowBackground);
    const float v = boxValue(i);
    if (v < 0 || !std::isfinite(v)) {
        svc::services().msgBox(
            fw::trimSpaces(sizeBox(i).caption) + " =" + fw::NumTextSigned(v) + "\r\r正の数値を入力して下さい",
            svc::kOkOnly | svc::kExclamation, "txtSize_KeyPress");
        return;
    }
    // Enter on a zero value accepts the default, so Enter alone in both flat bar boxes gives 100 x
    // 19.
    if (v == 0) b->setText(fw::NumText(sizeBox(i).defaultValue));
    if (i < boxCount()) {
        if (pm::Control* next = box(i + 1)) Form1.setFocus(*next);
    } else {
        focusEsc();
    }
    // Comes after the focus has moved on, because a refused wall thickness sends the focus back to
    // box 3.
    preview();
}

}  // namespace brace_rotation_stiffness
