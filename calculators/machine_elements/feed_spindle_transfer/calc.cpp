// The selection on the main window: the duty summary and the candidate
// screws side by side.
#include <string>
#include <vector>

#include "candidate_rows.h"
#include "feed_spindle_transfer.h"
#include "fw/control_names.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/tables.h"
#include "svc/services.h"

namespace feed_spindle_transfer {

namespace {

namespace names = fw::names;

// Heads both message boxes of Calc.
constexpr const char* kTitle = "Private Sub Calc";

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

}  // namespace

// Prints the duty's values as one titled column. It reads nothing but v, so Calc can call it
// before it knows whether the duty has an error.
void printDutySummary(const DutyValues& v) {
    // Each row gives title, value, decimals, colour and space. The grade is text, so it goes in
    // the sixth field, with value 0 and decimals -1 in the places of a number.
    const std::vector<TableRow> rows = {
        {"ねじ精度　等級 　     ", 0, -1, 3, 0, v.grade},
        {"ﾊﾞｸﾗｯｼｭからのねじ径max", v.d_b, 1},
        {"Vmaxからの ﾘ-ﾄﾞmin(mm)", v.Ph_v, 0},
        {"分解能からのﾘ-ﾄﾞmin(mm)", v.Ph_r, 0},
        {"           ﾘ-ﾄﾞmin(mm)", v.Ph_min, 0, 3},
        {"加速時 軸方向負荷  (N) ", v.Fa1, 0},
        {"等速時 軸方向負荷  (N) ", v.Fa2, 0},
        {"減速時 軸方向負荷  (N) ", v.Fa3, 0},
        {"軸方向負荷 max     (N) ", v.Fmax, 0, 3},
        {"加速時の走行距離  (mm) ", v.l1, 1},
        {"等速時の走行距離  (mm) ", v.l2, 1},
        {"減速時の走行距離  (mm) ", v.l3, 1},
        {"平均軸方向荷重    (N)  ", v.Fm, 1, 3},
    };
    fillSingleColumn(rows);
    // The row count comes from the list, so a row added above is printed without a change here.
    fw::PrintiL(20, 125, 9, 4.1f, 0, -1, static_cast<int16_t>(rows.size()), 1, 29,
                valueColumnWidth(1, rows.size(), 0, 9, 10));
}

// Prints the candidates side by side. The table below holds, for each quantity, its title, its
// format and a function that reads it from a screw, so a new row needs just one entry. The life
// safety divides by state.duty.Lh_req, not by a parameter, so state.duty must already hold the
// duty these screws were found for.
void printCandidates(const std::vector<Candidate>& found) {
    // One row of values per quantity, one column per screw.
    using Value = float (*)(const Candidate&);
    // The functions capture nothing, which lets them convert to plain function pointers and the
    // table be static. Colour 3 marks the safety ratios. The speed ratios divide by c.Ns, so a
    // candidate needs a shaft speed other than 0.
    struct Quantity {
        const char* title;
        Value value;
        int decimals;
        int colour;
        float space;
    };
    // clang-format off
    static const Quantity kRows[] = {
        {"外径       (mm)", [](const Candidate& c) { return c.d; }, 0, 1, 0.5f},
        {"ﾘ-ﾄﾞ       (mm)", [](const Candidate& c) { return c.Ph; }, 0, 1, 0},
        {"Ca         (kN)", [](const Candidate& c) { return c.Ca; }, 1, 0, 0.5f},
        {"Coa        (kN)", [](const Candidate& c) { return c.C0a; }, 1, 0, 0},
        {"Dp         (mm)", [](const Candidate& c) { return c.dp; }, 2, 0, 0},
        {"Di         (mm)", [](const Candidate& c) { return c.d1; }, 2, 0, 0},
        {"軸方向すきま(mm)", [](const Candidate& c) { return c.clearance; }, 2, 0, 0.5f},
        {"1000*慣性ﾓ-ﾒﾝﾄ/mm", [](const Candidate& c) { return 1000 * c.jPerMm; }, 2, 0, 0},
        {"ﾅｯﾄ L      (mm)", [](const Candidate& c) { return c.nutL; }, 0, 0, 0},
        {"軸端 長さ   (mm)", [](const Candidate& c) { return c.shaftEnd; }, 0, 0, -0.5f},
        {"軸全長      (mm)", [](const Candidate& c) { return c.La; }, 0, 0, 0},
        {"許容 座屈荷重(N)", [](const Candidate& c) { return c.P1; }, 0, 0, 0.3f},
        {"座屈      安全率", [](const Candidate& c) { return c.P1Safety; }, 2, 3, 0},
        {"許容 圧縮荷重(N)", [](const Candidate& c) { return c.P2; }, 0, 0, 0.3f},
        {"圧縮      安全率", [](const Candidate& c) { return c.P2Safety; }, 2, 3, 0},
        {"軸回転数   (rpm)", [](const Candidate& c) { return c.Ns; }, 0, 0, 0.5f},
        {"危険回転数 (rpm)", [](const Candidate& c) { return c.Nc; }, 0, 0, -0.3f},
        {"危険回転数 安全率", [](const Candidate& c) { return c.Nc / c.Ns; }, 2, 3, 0},
        {"DN回転数max(rpm)", [](const Candidate& c) { return c.N_DN; }, 0, 0, 0.3f},
        {"DN        安全率", [](const Candidate& c) { return c.N_DN / c.Ns; }, 2, 3, 0},
        {"平均回転数 (rpm)", [](const Candidate& c) { return c.Nm; }, 1, 0, 0.3f},
        {"定格寿命(10^6回)", [](const Candidate& c) { return c.L; }, 1, 0, -0.3f},
        {"寿命時間    (hr)", [](const Candidate& c) { return c.Lh; }, 1, 0, 0},
        {"寿命      安全率", [](const Candidate& c) { return c.Lh / state.duty.Lh_req; }, 2, 3, 0},
        {"角加速度(rad/sec^2)", [](const Candidate& c) { return c.omega; }, 0, 0, 0.3f},
        {"1000 * ねじJ      ", [](const Candidate& c) { return fw::Pround_Sig(1000.0 * c.Js, 3); }, 3, 0, 0.3f},
        {"1000 * 全J        ", [](const Candidate& c) { return fw::Pround_Sig(1000.0 * c.Jt, 3); }, 3, 0, 0},
        {"加速時 所要ﾄﾙｸ (N*m)", [](const Candidate& c) { return c.T[1]; }, 3, 0, 0.3f},
        {"等速時 所要ﾄﾙｸ (N*m)", [](const Candidate& c) { return c.T[2]; }, 3, 0, 0},
        {"減速時 所要ﾄﾙｸ (N*m)", [](const Candidate& c) { return c.T[3]; }, 3, 0, 0},
        {"所要 ﾓ-ﾀ定格ﾄﾙｸ(N*m)", [](const Candidate& c) { return c.Trms; }, 3, 0, -0.3f},
    };
    // clang-format on
    std::vector<TableRow> rows;
    // The value 0 is a placeholder; fillColumns supplies the numbers per screw.
    for (const Quantity& q : kRows) rows.push_back({q.title, 0, q.decimals, q.colour, q.space});
    // Rows count from 1 and screws from 0, hence r - 1 for the quantity but plain k for the
    // candidate.
    fillColumns(rows, found.size(), [&](int r, std::size_t k) { return kRows[r - 1].value(found[k]); });
    nameHeaders(found);
    // With no screw the titles stand alone, and the printer frames them one
    // value column wide: that column as wide as the titles then, its rule
    // where the first screw's would stand.
    constexpr float kFontSize = 10, kTitleWidth = 20, kValueWidth = 11;
    const float valueWidth = found.empty() ? kTitleWidth + 2 / fw::table_print::charWidth(kFontSize)
                                           : valueColumnWidth(found.size(), rows.size(), 2, kFontSize, kValueWidth);
    fw::PrintiL_V(95, 28, kFontSize, 4.2f, 2, -1, static_cast<int>(rows.size()), static_cast<int>(found.size()),
                  kTitleWidth, valueWidth);
}

// Runs one selection: read the duty, derive its values, print them, then walk the candidates and
// print those. Results reach the shared state only once the duty has passed its checks, and
// state.calculated tells whether they may be used.
void Calc() {
    fw::PubObj = &Form1;
    // The focus moves to another control before the calculate button, which may hold it, is
    // hidden.
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    show(names::cmdCalc, false);
    Form1.cls();
    const Duty duty = readDuty();
    // Ends before dutyValues runs, with the page already cleared.
    if (duty.Kf < 1) {
        svc::services().msgBox("荷重係数 = 0", svc::kOkOnly, kTitle);
        return;
    }
    const DutyValues v = dutyValues(duty);
    // Printed ahead of the error test, so the user sees the values behind the message that may
    // follow.
    printDutySummary(v);
    if (v.error != DutyError::None) {
        // Nothing from an earlier duty stays to be read as this one's.
        state.calculated = false;
        // The button follows state.calculated here: hidden when a duty fails, shown again after a
        // completed selection.
        show("cmdShousai", false);
        svc::services().msgBox(dutyErrorText(v.error), svc::kExclamation, kTitle);
        return;
    }
    // Stored before printCandidates, which reads the required life from state.duty; in the other
    // order the life safety would be that of the previous duty.
    state.duty = duty;
    state.values = v;
    // The list may be empty. That still counts as calculated, and the table then shows its titles
    // alone.
    state.candidates = candidateWalk(duty, v);
    state.calculated = true;
    printCandidates(state.candidates);
    show("cmdShousai", true);
    Sousa("Calc");
    // Counts completed selections only; both early returns leave it as it was.
    ++fw::nCALC;
}

}  // namespace feed_spindle_transfer
