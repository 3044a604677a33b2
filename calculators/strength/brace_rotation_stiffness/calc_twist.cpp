#include <string>

#include "brace_rotation_stiffness.h"
#include "fw/column_fit.h"
#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "member_pages.h"
#include "window.h"

namespace brace_rotation_stiffness {
namespace {

constexpr double kG = 79380;

// The member's largest shear stress at twist theta (rad) over length L (mm).
double stressOf(int i, double theta, double L) {
    const auto v = [i](int j) { return double(fw::O_(i, j)); };
    switch (static_cast<int>(v(kKind))) {
        case kRoundBar:
        case kSgp:
        case kSch80:
        case kSch160: return kG * v(kDiameter) * theta / (2 * L);
        case kSquarePipe:
        case kRectPipe:
        case kGivenRectPipe: return 2 * kG * v(kAe) * theta / (v(kSe) * L);
        case kChannel: return 2 * kG * v(kAe) * theta / (v(kWall) * v(kSe) * L);
        case kFlatBar: return v(kK1) * kG * v(kDim2) * theta / (v(kK2) * L);
        default: return 0;
    }
}

struct Heading {
    const char *line1, *line2;
    int decimals, width;
};
// Re in the unit of the values shown: Re / 10^9 N*mm^2/rad is kN*m^2/rad.
// Number columns hold a value in E notation (8 characters) with room.
// clang-format off
constexpr Heading kHeadings[] = {
    {"", "材質　　 　呼び", -1, 1},  // fitted to the names on the page
    {"Re", "kN*m^2/rad", 3, 11},
    {"応力", "N/mm^2", 2, 8},
    {"重量", "kg", 1, 11},
    {"K1", "", 2, 5},
    {"K2", "", 2, 5},
    {"Ae", "mm^2", 2, 9},
    {"Se", "mm", 2, 9},
    {"Re / W", "", 2, 8},
};
// clang-format on

void resultStyles() {
    for (int c = 1; c <= 9; ++c) {
        const Heading& h = kHeadings[c - 1];
        fw::Head_Txt(1, c) = h.line1;
        fw::Head_Txt(2, c) = h.line2;
        fw::Col_Keta(c) = static_cast<int16_t>(h.decimals);
        fw::Col_Width(c) = static_cast<int16_t>(h.width);
    }
}

}  // namespace

void Calc_Twist() {
    if (memberCount() <= 0) return;
    focusEsc();
    for (int i = 1; i <= 3; ++i)
        if (pm::Control* b = Form1.find("txtSize", i)) b->setText("");
    const float L = rowValue(1), Tor = rowValue(2);
    // Rows typed without Enter are checked as Enter checks them.
    if (refuseRow(1, L) || refuseRow(2, Tor)) return;
    const int last = fw::Ei_MAX;
    fw::Sort_E(kFirstMember, last, kColumns, kKind);
    // Each weight over the tie length as it now stands (it may have
    // changed since the member was adopted).
    const float metres = L / 1000;
    for (int i = kFirstMember; i <= last; ++i) {
        const float w = fw::E_(i, kUnitWeight) * metres;
        fw::E_(i, kWeight) = fw::E_(i, kKind) >= kFlatBar ? fw::Pround_Sig(w, 3) : w;
    }

    double W = 0, sumRe = 0;
    for (int i = kFirstMember; i <= last; ++i) {
        W += fw::E_(i, kWeight);
        sumRe += fw::E_(i, kRe);
    }
    const float theta = fw::Pround_Sig(1000.0 * Tor * L / sumRe, 3);

    fw::O_(0, 0) = static_cast<float>(last);
    for (int i = kFirstMember; i <= last; ++i) {
        for (int j = 0; j <= kColumns; ++j) fw::O_(i, j) = fw::E_(i, j);
        fw::O_Txt(i, 1) = fw::E_Txt(i, 0);
        fw::O_(i, kStress) = fw::Pround_Sig(stressOf(i, theta, L), 3);
        if (fw::O_(i, kKind) == kChannel) fw::O_(i, kSe) = 0;  // no Se for a channel
        fw::O_(i, kRePerWeight) = fw::O_(i, kWeight) > 0 ? fw::Pround_Sig(fw::O_(i, kRe9) / fw::O_(i, kWeight), 3) : 0;
    }

    fw::PubObj = &Form1;
    Form1.cls();
    Brace_Sketch();
    show("txmIuse", false);
    for (int i = 1; i <= kLastMember; ++i) show("optIuse", false, i);
    for (int i = kFirstMember; i <= kLastMember + 1; ++i) fw::Row_Space(i) = fw::Row_Under(i) = 0;
    for (int i = kFirstMember + 1; i <= last; ++i)
        if (fw::O_(i, kKind) != fw::O_(i - 1, kKind)) fw::Row_Space(i) = 1;
    const int total = last + 1;
    for (int j = 0; j <= kColumns; ++j) fw::O_(total, j) = 0;
    fw::O_Txt(total, 1) = "合計";
    fw::O_(total, kRe9) = fw::Pround_Sig(sumRe / 1e9, 3);
    fw::O_(total, kWeight) = static_cast<float>(W);
    fw::Row_Space(total) = 1;
    fw::Row_Color(total) = 3;

    fw::Moji_XY(1, x0 - 4, y0 - 9, -11, "ねじれ角 = " + fw::NumTextSigned(theta) + " (rad)");
    fw::Moji_XY(3, x0 - 4, y0 - 3, -11,
                "ｱ-ﾑ長さ １m に付き 約 " + fw::NumTextSigned(fw::Pround_Sig(1000.0 * theta, 3)) + " (mm) の 変位");
    resultStyles();
    // The members of the page; the totals under the last page's.
    const value_pages::Rows page = membersShown();
    const int first = kFirstMember + page.first - 1, lastShown = kFirstMember + page.last - 1;
    fw::Row_Space(first) = 0;
    const int printed = memberCount() >= 2 && lastShown == last ? total : lastShown;
    // No running numbers (they would count from 51): the delete buttons
    // stand where they would be.
    // Any column may reach E notation (Re and the weight with their
    // totals, a stress, Ae or Re / W of extreme sections): every column as
    // wide as what the page holds, the table smaller where it would cross
    // the frame line.
    const float size = fw::fitTableRows(1, 9, first, printed, 2, x0, fw::kFrameLineX - 2, -10);
    fw::PrintJL_2(x0, y0, size, 0, 2, -first, printed, 9);
    const float totalY = fw::Row_Y(printed);

    for (int i = first; i <= lastShown; ++i) {
        if (pm::Control* o = Form1.find("optIuse", i)) {
            o->move(x0 - 6, fw::Row_Y(i));
            o->setValue(0);
            o->setVisible(true);
        }
    }
    if (pm::Control* cut = Form1.find("txmIcut")) {
        cut->move(x0 - 10, y0 + 4);
        cut->setVisible(true);
    }
    Sousa("Calc");
    memberSketches(memberCount() == 1 ? y0 : 185 - totalY - 25, first, lastShown);
    showMemberPageControls();
    Sousa("Calc");
    ++fw::nCALC;
}

}  // namespace brace_rotation_stiffness
