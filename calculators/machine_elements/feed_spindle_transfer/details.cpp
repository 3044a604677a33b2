// The details window: the times and loads of the last calculation and, for
// its screws, the torque of every phase of the motion and the inertias. It
// is the framework's second window with its own caption, its name label
// and the pause button shown.
#include <string>
#include <vector>

#include "candidate_rows.h"
#include "feed_spindle_transfer.h"
#include "fw/control_names.h"
#include "fw/form2.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer_titled.h"

namespace feed_spindle_transfer {

namespace {

namespace names = fw::names;

// A name the window does not have is passed over silently.
void showControl(std::string_view name) {
    if (pm::Control* c = fw::Form2.find(name)) c->setVisible(true);
}

// Builds a list whose length depends on the direction, 10 rows for vertical and 7 for horizontal,
// so the printer gets its row count from the vector and not from a constant.
void printTimesAndLoads(const DutyValues& v, const Duty& duty) {
    std::vector<TableRow> rows = {
        {"加速時間  　　  　 (sec)", duty.t1, 2},
        {"等速時間           (sec)", v.t2, 2},
        {"減速時間           (sec)", duty.t3, 2},
    };
    if (duty.type == Transfer::Vertical) {
        // The vertical cycle shows twice t4 as its stop time, so a t4 of 0.5 prints as 1.00; the
        // horizontal branch prints t4 itself. The 0.3 spacing starts a ruled group at the first
        // row of the upward and of the downward loads.
        rows.insert(rows.end(), {
                                    {"停止時間           (sec)", 2 * v.t4, 2},
                                    {"上昇 加速時 軸方向負荷(N) ", v.Fa1, 0, 0, 0.3f},
                                    {"上昇 等速時 軸方向負荷(N) ", v.Fa2, 0},
                                    {"上昇 減速時 軸方向負荷(N) ", v.Fa3, 0},
                                    {"下降 加速時 軸方向負荷(N) ", v.Fa4, 0, 0, 0.3f},
                                    {"下降 等速時 軸方向負荷(N) ", v.Fa5, 0},
                                    {"下降 減速時 軸方向負荷(N) ", v.Fa6, 0},
                                });
    } else {
        rows.insert(rows.end(), {
                                    {"停止時間           (sec)", v.t4, 2},
                                    {"加速時 軸方向負荷  (N) ", v.Fa1, 0, 0, 0.3f},
                                    {"等速時 軸方向負荷  (N) ", v.Fa2, 0},
                                    {"減速時 軸方向負荷  (N) ", v.Fa3, 0},
                                });
    }
    fillSingleColumn(rows);
    fw::PrintiL(20, 20, 9, 4.5f, 0, -1, static_cast<int16_t>(rows.size()), 1, 29,
                valueColumnWidth(1, rows.size(), 0, 9, 10));
}

// The inertias to four significant digits, in 1000 kg*m^2.
struct Inertias {
    float screw, work, total, motorSide;
};
// With Js 0.00123456, Jw 0.0004 and ratio 0.5, screw is 1.235, work 0.4, total 1.635 and motorSide
// 0.4086.
Inertias inertiasOf(const Candidate& c, float ratio) {
    Inertias j;
    j.screw = fw::Pround_Sig(1000.0 * c.Js, 4);
    j.work = fw::Pround_Sig(1000.0 * c.Jw, 4);
    // Adds the two rounded parts, so the printed total agrees with the rows above it.
    j.total = j.screw + j.work;
    // Starts again from the unrounded inertias, so the rounding of the parts does not carry over;
    // the ratio enters squared, and 0.5 leaves a quarter.
    j.motorSide = fw::Pround_Sig(1000.0 * (static_cast<double>(c.Jw) + c.Js) * ratio * ratio, 4);
    return j;
}

// Keeps the title and the value function of a row together in one list, so a row can be added or
// moved in one place without the titles and numbers drifting apart.
void printTorques(const std::vector<Candidate>& found, const Duty& duty) {
    // Each row: its title, decimals, spacing and value.
    struct Quantity {
        // The row's own value stays 0 and is not printed; fillColumns takes the numbers from the
        // function beside it.
        TableRow row;
        std::function<float(const Candidate&)> value;
    };
    // Makes a reader for phase k. Phases 1 to 3 serve the horizontal motion; the vertical one uses
    // 1 to 3 going up and 4 to 6 going down.
    auto torque = [](int k) { return [k](const Candidate& c) { return c.T[k]; }; };
    std::vector<Quantity> q = {
        {{"外径       (mm)", 0, 0, 1, 0.5f}, [](const Candidate& c) { return c.d; }},
        {{"ﾘ-ﾄﾞ       (mm)", 0, 0, 1}, [](const Candidate& c) { return c.Ph; }},
    };
    if (duty.type == Transfer::Vertical) {
        q.insert(q.end(), {
                              {{"上昇 加速時 所要ﾄﾙｸ (N*m)", 0, 2, 0, 0.3f}, torque(1)},
                              {{"上昇 等速時 所要ﾄﾙｸ (N*m) ", 0, 2}, torque(2)},
                              {{"上昇 減速時 所要ﾄﾙｸ (N*m) ", 0, 2}, torque(3)},
                              {{"下降 加速時 所要ﾄﾙｸ (N*m) ", 0, 2, 0, 0.3f}, torque(4)},
                              {{"下降 等速時 所要ﾄﾙｸ (N*m) ", 0, 2}, torque(5)},
                              {{"下降 減速時 所要ﾄﾙｸ (N*m) ", 0, 2}, torque(6)},
                              {{"　　 停止時 所要ﾄﾙｸ (N*m) ", 0, 2}, torque(5)},
                          });
    } else {
        q.insert(q.end(), {
                              {{"摩擦ﾄﾙｸ (N*m)        ", 0, 2, 0, 0.3f}, [](const Candidate& c) { return c.Tf; }},
                              {{"加速時 所要ﾄﾙｸ (N*m) ", 0, 2}, torque(1)},
                              {{"等速時 所要ﾄﾙｸ (N*m) ", 0, 2}, torque(2)},
                              {{"減速時 所要ﾄﾙｸ (N*m) ", 0, 2}, torque(3)},
                          });
    }
    // Copied so that the functions below hold the ratio by value.
    const float i = duty.i;
    q.insert(q.end(),
             {
                 {{"1000 * ねじJ      ", 0, 3, 0, 0.3f}, [i](const Candidate& c) { return inertiasOf(c, i).screw; }},
                 {{"1000 * ﾜ-ｸ J      ", 0, 3}, [i](const Candidate& c) { return inertiasOf(c, i).work; }},
                 {{"1000 * 全J        ", 0, 3}, [i](const Candidate& c) { return inertiasOf(c, i).total; }},
                 {{"1000 * ﾓ-ﾀじ換算 J", 0, 3}, [i](const Candidate& c) { return inertiasOf(c, i).motorSide; }},
             });
    std::vector<TableRow> rows;
    for (const Quantity& x : q) rows.push_back(x.row);
    // Table rows count from 1 and q from 0, hence r - 1. This relies on rows having been copied
    // from q in the same order.
    fillColumns(rows, found.size(), [&](int r, std::size_t k) { return q[r - 1].value(found[k]); });
    nameHeaders(found);
    fw::PrintiL(100, 20, 10, 4.5f, 2, -1, static_cast<int16_t>(rows.size()), static_cast<int16_t>(found.size()), 28,
                valueColumnWidth(found.size(), rows.size(), 2, 10, 10));
}

}  // namespace

// Works from the stored state and does not read the input boxes, so the window shows the
// calculation that listed the screws even if a box has been edited since. Without such a
// calculation it does nothing.
void showDetails() {
    if (!state.calculated) return;
    // The printers are given no window, so the current one is switched before they run; Re_Input
    // and Inp_Chk_Next switch it back to Form1.
    fw::PubObj = &fw::Form2;
    fw::Form2.show();
    fw::Form2.setCaption(fw::Pro_Name + std::string(8, ' ') + fw::Pro_Date + std::string(8, ' ') + fw::Author_Lbl);
    showControl(names::lblForm2);
    showControl(names::cmdPause);
    // Clears the tables of an earlier visit, which may have had more rows or columns than the new
    // ones.
    fw::Form2.cls();
    printTimesAndLoads(state.values, state.duty);
    printTorques(state.candidates, state.duty);
}

}  // namespace feed_spindle_transfer
