/*
 * Takes the window from its reset to the point where it can calculate. Inp_Clear() empties the
 * rows and the shared counters, inputStep() takes one typed row, and CHECK_INPUT() moves on to the
 * next empty row or compares the finished ones. The calculation count fw::nCALC decides what
 * follows: at 0 the button is offered, above 0 the chart is drawn again at once.
 */
#include <cmath>
#include <string>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "window_state.h"

// The window's reset, its guidance and the steps of its input rows.
namespace strut_chart {
namespace {

using namespace detail;
namespace names = fw::names;

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp",
                 .prefix = true,
                 .lines =
                     [](const std::string& key, fw::GuideLines& g) {
                         // "txtInp" has six letters, so the rest of the key is the row: "txtInp3"
                         // gives 3.
                         const int i = static_cast<int>(fw::Val(key.substr(6)));
                         g(1) = fw::enterRowLine(*state().form, i);
                         fw::rowDefaultLine(i, g, fw::DefaultText::Signed);
                     }},
                {.key = "Start", .focusToEsc = true},
                fw::toCalculateGuide(),
                fw::toMenuGuide(),
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

// A value no row takes: 0 or below, or not a number.
bool refused(float v) { return !(v > 0) || !std::isfinite(v); }

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void Inp_Clear() {
    fw::PubObj = state().form;
    // Back at 0, CHECK_INPUT() offers the button again instead of calculating straight away.
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    state().useNo = 0;
    state().labels.clear();
    state().curves = 0;
    fw::Cls_Clr(*state().form);
    // Drawn after the page is cleared, so that the panel stays.
    Ref_Panel();
    const StrutParams& p = params();
    if (!p.noSizeList) {
        const std::vector<double> defaultLefts{206};
        // Without given positions there is one column at 206 with labels up to 30; with them,
        // labels up to 90 are laid out.
        fw::layOutLabelGrid(*state().form, {.columnLefts = p.sizeListLefts.empty() ? defaultLefts : p.sizeListLefts,
                                            .lastLabel = p.sizeListLefts.empty() ? 30 : 90});
    }
    colourEndConditions();
    for (int i = 0; i < 6; ++i) {
        show(names::lblRem, i, false);
        // Calc() may have written the support factor into one of these labels, so the starting
        // words are put back. An empty remark leaves its label's text alone.
        if (pm::Control* l = ctl(names::lblRem, i); l && *p.remarks[i].text) l->setText(p.remarks[i].text);
    }
    for (int i = 1; i <= rowCount(); ++i) {
        for (fw::ControlName name : {names::txmInp, names::txtInp, names::txdInp}) show(name, i, true);
        if (pm::Control* b = ctl(names::txtInp, i)) b->setText("");
        if (pm::Control* caption = ctl(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    // A window without input rows has no first box, and the focus goes to focusEsc() instead.
    if (pm::Control* first = ctl(names::txtInp, 1))
        state().form->setFocus(*first);
    else
        focusEsc();
}

void inputStep(int i) {
    pm::Control* b = ctl(names::txtInp, i);
    if (!b || i < 1 || i > rowCount()) return;
    fw::beginRowEntry(*b, i);
    const float v = rowValue(i);
    // The box shows the number as it was read, before it is judged, so the user sees the value
    // that a refusal or question is about.
    b->setText(fw::Str_Keta8(v));
    if (refused(v)) {
        fw::refuseAsTyped(i, v);
        return;
    }
    const InputRow& row = params().rows[static_cast<std::size_t>(i - 1)];
    // Both limits are still usual values. When the question is answered with no, the step ends
    // here and the rows are not checked.
    if ((v < row.usualMin || v > row.usualMax) && !fw::confirmUnusual(i, v)) return;
    CHECK_INPUT();
}

void CHECK_INPUT() {
    if (state().form && fw::focusFirstEmptyRow(*state().form, rowCount())) return;
    const char* title = "Private Sub CHECK_INPUT";
    switch (params().family) {
        case Family::SquarePipe:
        case Family::RoundPipe:
            // Row 1 is the greatest length, and 100 is where the sweep starts by default
            // (kLStart), so 100 itself is refused.
            if (!(rowValue(1) > 100)) {
                fw::Msg_2("L_min", 100.0f, "L_max", rowValue(1), title);
                return;
            }
            break;
        // Rows 1 and 2 are diameters, rows 3 and 4 lengths. Equal ends are refused too.
        case Family::RoundBar:
            if (!(rowValue(1) < rowValue(2))) {
                fw::Msg_2("D_min", rowValue(1), "D_max", rowValue(2), title);
                return;
            }
            if (!(rowValue(3) < rowValue(4))) {
                fw::Msg_2("L_min", rowValue(3), "L_max", rowValue(4), title);
                return;
            }
            break;
        case Family::FlatBar: break;
    }
    // Calc() raises the count only when it runs to its end. If it stopped early on the first try,
    // the count is still 0 and the button it hid is shown again below.
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, -1, true);
}

}  // namespace strut_chart
