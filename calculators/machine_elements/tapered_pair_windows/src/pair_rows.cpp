/*
 * Lays out the input table of the bearing pair window and reads, checks, empties and resets its
 * rows. Row i, counted from 1, is both the index of the row's controls and element i - 1 of the
 * PairRow span, so the two must keep the same order. A finished entry is held against the refusal
 * limits first and the confirmation limits second, while the check before a calculation applies
 * the refusal limits alone.
 */
#include "tapered_pair_windows/pair_rows.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/state.h"

namespace tapered_pair {
namespace {

namespace names = fw::names;

constexpr double kPitch = 5.3;

constexpr fw::PageReset kClsPair{
    .clear = fw::PageReset::Clear::Current, .releasePause = true, .guides = fw::PageReset::Guides::Hidden};

// Null for a row number outside 1 to rows.size(); the callers then treat the entry as no row at
// all.
const PairRow* rowAt(std::span<const PairRow> rows, int i) {
    if (i < 1 || i > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(i - 1)];
}

}  // namespace

// The limits themselves are accepted: with rejectBelow 0, a 0 passes unless rejectZero is set. NaN
// needs the isfinite test, because each comparison with it is false and it would slip through.
bool refusedValue(const PairRow& r, float v) {
    return !std::isfinite(v) || v < r.rejectBelow || v > r.rejectAbove || (r.rejectZero && v == 0);
}

// With magnitude set the limits apply to the size of the value: with askAbove 1000, -1500 is asked
// about just as 1500 is.
bool unusualValue(const PairRow& r, float v) {
    const float x = r.magnitude ? std::fabs(v) : v;
    return x < r.askBelow || x > r.askAbove;
}

void addPairInputRows(pm::Page& p, std::span<const PairRow> rows, double left, double top) {
    std::vector<fw::InputTableRow> table{{"項目", "数値", "単位"}};
    for (const PairRow& r : rows) table.push_back({r.caption, r.design, r.unit});
    // The value boxes hold a negative eight-digit value in E notation whole.
    fw::addInputTable(
        p, table, {.left = left, .top = top, .captionWidth = 34, .valueWidth = 24, .unitWidth = 13, .pitch = kPitch});
    int i = 0;
    for (const PairRow& r : rows) {
        pm::Control* caption = p.find(names::txmInp, ++i);
        if (caption && r.redCaption) caption->setForeColor(fw::Color_N(1));
    }
}

// A missing box or row also reads as 0, so a caller cannot tell it from a typed 0. An absolute row
// drops the sign: -50 is read as 50.
float pairRowValue(pm::Page& window, std::span<const PairRow> rows, int i) {
    const pm::Control* box = window.find(names::txtInp, i);
    const PairRow* r = rowAt(rows, i);
    if (!box || !r) return 0;
    const float v = fw::CSng(fw::Val(box->text()));
    return r->absolute ? std::fabs(v) : v;
}

// The box is rewritten with the value as read before the checks, so the user sees the number that
// is judged. False means the entry must not lead on to the next step.
bool enterPairRow(pm::Page& window, std::span<const PairRow> rows, int i) {
    pm::Control* box = window.find(names::txtInp, i);
    const PairRow* r = rowAt(rows, i);
    if (!box || !r) return false;
    fw::beginRowEntry(*box, i);
    const float v = pairRowValue(window, rows, i);
    box->setText(fw::Str_Keta8(v));
    if (refusedValue(*r, v)) {
        fw::refuseAsTyped(i, v);
        return false;
    }
    // The question is put only for an unusual value; declining it counts as a failed entry.
    if (unusualValue(*r, v) && !fw::confirmUnusual(i, v)) return false;
    return true;
}

// Stops at the first refused row, so one call raises at most one refusal. Unusual values pass
// without a question.
bool pairRowsAcceptable(pm::Page& window, std::span<const PairRow> rows) {
    for (int i = 1; i <= static_cast<int>(rows.size()); ++i) {
        const float v = pairRowValue(window, rows, i);
        if (!refusedValue(rows[static_cast<std::size_t>(i - 1)], v)) continue;
        fw::Obj_Txm = names::txmInp;
        fw::Obj_Txt = names::txtInp;
        fw::refuseAsTyped(i, v);
        return false;
    }
    return true;
}

void emptyPairRows(pm::Page& window, std::span<const PairRow> rows) {
    for (int i = 1; i <= static_cast<int>(rows.size()); ++i) {
        for (std::string_view name :
             {std::string_view(names::txmInp), std::string_view(names::txtInp), std::string_view(names::txdInp)})
            if (pm::Control* c = window.find(name, i)) c->setVisible(true);
        if (pm::Control* b = window.find(names::txtInp, i)) {
            b->setText("");
            b->setForeColor(fw::Color_N(9));
        }
        // Restores the caption colour of the design, which also undoes what colourAxialRow did to
        // the axial row.
        if (pm::Control* c = window.find(names::txmInp, i))
            c->setForeColor(rows[static_cast<std::size_t>(i - 1)].redCaption ? fw::Color_N(1) : fw::Color_N(9));
    }
}

void clearPairPage(pm::Page& window) {
    fw::PubObj = &window;
    fw::resetPage(&window, kClsPair);
}

void fillPairDefaults(pm::Page& window, std::span<const PairRow> rows) {
    fw::writeDefaults(window, static_cast<int>(rows.size()));
}

}  // namespace tapered_pair
