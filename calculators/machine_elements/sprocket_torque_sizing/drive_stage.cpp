/*
 * Works out and shows the two-sprocket drive for the chain picked from the listing. optRetu_Click
 * records the row and sets up the bar vscNt for the driving teeth, then calls vscNt_Change, which
 * is also the bar's Change handler. That one fetches the candidate, has driveLayout compute the
 * figures without touching the window, stores them in state.layout and writes the labels. Both
 * need the candidates that Calc left in state.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "chain_drives/drive_geometry.h"
#include "fw/exponent_form.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/trig.h"
#include "sprocket_torque_sizing.h"

namespace sprocket_torque_sizing {

namespace {

void label(std::string_view name, int index, const std::string& text, bool visible = true) {
    pm::Control* l = Form1.find(name, index);
    if (!l) return;
    l->setText(text);
    l->setVisible(visible);
}

std::string valued(const std::string& text, float value) { return text + fw::NumTextSigned(value); }

// The bar's counts in four digits where they are in E notation: the labels
// moved right by a wide table keep left of the frame line.
std::string counted(const std::string& text, float teeth) {
    return valued(text, fw::ShortInExponentForm(teeth, 4));
}

// The bar, its caption and labels right of the table, 1.5 mm clear of its
// right rule, where the table reaches under them.
void placeTeethBar(pm::Control& bar) {
    constexpr float kClear = 1.5f;
    // A right rule 4 mm past kTeethCaptionX gives dx = 5.5; a narrow table gives 0. The new
    // positions are built from the constants, not from where the controls stand, so repeated
    // choices do not push them further right.
    const float dx = std::max(0.0f, state.tableRight + kClear - kTeethCaptionX);
    bar.move(kTeethBarX + dx, bar.top());
    if (pm::Control* l = Form1.find("lblNt", 0)) l->move(kTeethCaptionX + dx, l->top());
    for (int i = 1; i <= 3; ++i)
        if (pm::Control* l = Form1.find("lblNt", i)) l->move(kTeethLabelsX + dx, l->top());
}

const chain_drives::ChainCandidate* chosenCandidate() {
    // chosen counts from 1 like the buttons, and 0 means no choice. A button with no candidate
    // behind it gives nullptr as well, on which both handlers return.
    if (state.chosen < 1 || state.chosen > static_cast<int>(state.candidates.size())) return nullptr;
    return &state.candidates[static_cast<std::size_t>(state.chosen - 1)];
}

// The sprocket sizes and the smallest centre distance beside the table,
// the drive's overall result at the right.
void writeDrive(const DriveLayout& d) {
    label("lblCC", 0, valued("駆動側ｽﾌﾟﾛｹｯﾄ外径", d.Do1));
    label("lblCC", 1, valued("負荷側ｽﾌﾟﾛｹｯﾄ外径", d.Do2));
    label("lblCC", 2, valued("ﾘﾝｸ数 (偶数になる様にした値) ", d.Lmin));
    label("lblCC", 3, valued("ﾘﾝｸ数から求めた 最小軸間距離 ", d.Cmin));
    label("lblCC", 4, "ｽﾌﾟﾛｹｯﾄ外径の隙間を3mmにした時");
    label("lblCC", 5, valued("ｽﾌﾟﾛｹｯﾄ外径から求めた 最小軸間距離", d.Co));
    label("lblRes", 0, "総合結果");
    // Shown only when the links were fitted to the required distance; otherwise the text is set
    // but stays hidden.
    label("lblRes", 1, "所要軸間距離に合わせた値", d.fitted);
    label("lblRes", 2, valued("ﾁｪｰﾝ 呼び         ", d.No));
    label("lblRes", 3, valued("ﾁｪｰﾝ ﾋﾟｯﾁ         ", d.P));
    label("lblRes", 4, valued("駆動側ｽﾌﾟﾛｹｯﾄ 歯数", d.Nt));
    label("lblRes", 5, valued("負荷側ｽﾌﾟﾛｹｯﾄ 歯数", d.Z2));
    label("lblRes", 6, valued("駆動側ｽﾌﾟﾛｹｯﾄ Dp  ", d.Dp1));
    label("lblRes", 7, valued("負荷側ｽﾌﾟﾛｹｯﾄ Dp  ", d.Dp2));
    label("lblRes", 8, valued("ﾘﾝｸ数             ", d.L));
    label("lblRes", 9, valued("軸間距離          ", d.C));
}

}  // namespace

DriveLayout driveLayout(const chain_drives::ChainCandidate& chain, int Nt, float requiredC) {
    DriveLayout d;
    d.No = chain.No;
    d.P = chain.P;
    d.Nt = static_cast<float>(Nt);
    d.Z2 = chain.z;
    d.Dp2 = fw::Pround(chain.Dp, 3);
    d.Do2 = fw::Pround(chain_drives::outsideDiameter(chain.P, chain.z), 1);
    // Pitch diameter P / sin(180 / Nt): a pitch of 12.7 with 17 teeth gives about 69.12. Below
    // three teeth it is set to 0, which keeps counts of 0 and 1 out of the division.
    d.Dp1 = Nt >= 3 ? fw::Pround(chain.P / fw::SinD(180.0 / Nt), 3) : 0;
    d.Do1 = fw::Pround(chain_drives::outsideDiameter(chain.P, d.Nt), 1);
    // Half the sum of the outside diameters is the distance at which the sprockets would touch;
    // the gap is added after the rounding. Diameters of 76 and 150 give 113 plus kSprocketGap.
    d.Co = fw::Pround((static_cast<double>(d.Do1) + d.Do2) / 2, 1) + kSprocketGap;
    const chain_drives::LinksAndCentre least = chain_drives::linksForCentre(d.P, d.Nt, d.Z2, d.Co);
    d.Lmin = least.L;
    d.Cmin = fw::Pround(least.C, 3);
    // The smallest drive is the default result. With Cmin = 250, a required distance of 240 keeps
    // it, while 300 gets its own link count and centre distance and sets fitted.
    d.L = d.Lmin;
    d.C = d.Cmin;
    if (requiredC > d.Cmin) {
        const chain_drives::LinksAndCentre fitted = chain_drives::linksForCentre(d.P, d.Nt, d.Z2, requiredC);
        d.L = fitted.L;
        d.C = fw::Pround(fitted.C, 3);
        d.fitted = true;
    }
    return d;
}

void optRetu_Click(int i) {
    pm::Control* o = Form1.find("optRetu", i);
    if (!o || o->value() == 0) return;
    state.chosen = i;
    const chain_drives::ChainCandidate* c = chosenCandidate();
    pm::Control* bar = Form1.find("vscNt");
    if (!c || !bar) return;
    const int Z2 = static_cast<int>(c->z);
    // The top end is the driven sprocket's count: ▲ adds a tooth.
    bar->setMin(Z2);
    bar->setMax(kLeastDrivingTeeth);
    // A driven sprocket with fewer teeth than kStartDrivingTeeth starts the bar at its own count,
    // a 1:1 drive.
    bar->setValue(std::min(kStartDrivingTeeth, Z2));
    placeTeethBar(*bar);
    bar->setVisible(true);
    label("lblNt", 0, "駆動側歯数");
    label("lblNt", 2, counted("max", static_cast<float>(Z2)));
    label("lblNt", 3, "min 9");
    // Called directly, because a bar whose value stayed the same, or was set while hidden, would
    // leave the labels of the former choice.
    vscNt_Change();
}

void vscNt_Change() {
    const chain_drives::ChainCandidate* c = chosenCandidate();
    pm::Control* bar = Form1.find("vscNt");
    // The bar stays hidden until a row is chosen, so changes made while optRetu_Click first sets
    // its range compute nothing here.
    if (!c || !bar || !bar->visible()) return;
    state.layout = driveLayout(*c, bar->value(), state.requiredC);
    label("lblNt", 1, counted("Nt =", state.layout.Nt));
    writeDrive(state.layout);
    Sousa("End");
}

}  // namespace sprocket_torque_sizing
