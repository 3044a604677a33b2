/*
 * Builds the controls of one strut chart window from its StrutParams: the choice of thickness or
 * series, the end conditions, the input rows, the remarks and the size list. Nothing is calculated
 * here. The calculation and the input steps find these controls again by name and index, so the
 * numbering laid down here has to agree with the loops there. Much of it starts hidden and is
 * shown by later steps, and the events are wired last, once every control has been added.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/page_design.h"
#include "strut_chart/strut_window.h"
#include "window_state.h"

namespace strut_chart {

namespace {

using pm::ControlKind;
namespace names = fw::names;

constexpr int kOptionRows = 50;
// The last index, not the count: label 0 is the heading, and 1..30, 31..60 and 61..90 are the
// three columns that the calculation fills as row, row + 30 and row + 60.
constexpr int kSizeListLabels = 90;

// One line of the support frame. The factor is only the text shown beside the option, and top
// places both on the same height.
struct EndCondition {
    const char* caption;
    const char* factor;
    double top;
};
// clang-format off
constexpr EndCondition kEndConditions[] = {
    {"固定ｘ自由",      "  0.25",  6.4},
    {"固定ｘ横ｽﾗｲﾄﾞ ", "  1",     10.6},
    {"支持ｘ支持",      "  1",     14.8},
    {"固定ｘ支持",      "  2.046", 19.1},
    {"固定ｘ固定",      "  4",     24.3},
};
// The captions are data as well: flatBars() turns the chosen one into a number and takes the
// catalogue rows whose thickness equals it exactly. " 4.5" becomes 4.5, so a caption has to begin
// with a number the catalogue holds.
constexpr const char* kThicknesses[] = {" 3", " 4.5", " 6", " 9", "12", "16", "19", "22", "25"};
// optZ counts from 1, so option i shows entry i - 1. The first three stand in the order of the
// table lists in roundPipes(), and a change of order has to be made in both.
constexpr const char* kSeries[] = {"SGP", "Sch 80", "Sch 160", "寸法指定"};
// clang-format on

void addEndConditions(pm::Page& p, const Place& at) {
    // Only the frame is placed by at. The controls inside name it as their container and keep
    // fixed positions within it, so the group moves as one.
    auto& frame = p.add(ControlKind::Frame, "fraSiji");
    frame.setText("支持方法");
    frame.move(at.x, at.y, 45.8, 28.8);
    auto& head = p.add(ControlKind::Label, "lblSiji", 0);
    head.setText("支持係数");
    head.setContainer("fraSiji");
    head.move(28.5, 2.6, 16, 3.5);
    for (int k = 1; k <= 5; ++k) {
        const EndCondition& e = kEndConditions[k - 1];
        auto& o = p.add(ControlKind::OptionButton, "optSiji", k);
        o.setText(e.caption);
        o.setContainer("fraSiji");
        o.move(1.5, e.top, 27, 4);
        // Supported at both ends, with factor 1, is the choice at the start.
        if (k == 3) o.setValue(1);
        auto& factor = p.add(ControlKind::Label, "lblSiji", k);
        factor.setText(e.factor);
        factor.setContainer("fraSiji");
        factor.move(30.7, e.top, 13, 4);
    }
}

// The thickness choice of the flat bars, " 6" set; the series choice of the
// pipes, SGP set.
void addFamilyChoice(pm::Page& p, Family family) {
    // Square pipes and round bars get no frame here, as their sizes come from the whole catalogue
    // table or from the diameters typed.
    if (family == Family::FlatBar) {
        auto& frame = p.add(ControlKind::Frame, "fraT");
        frame.setText("板厚");
        frame.move(9.5, 6.4, 15.1, 42.6);
        for (int i = 0; i <= 8; ++i) {
            auto& o = p.add(ControlKind::OptionButton, "optT", i);
            o.setText(kThicknesses[i]);
            o.setContainer("fraT");
            // The nine options go down in steps of 4.2: the last has its top at 37.8 and ends at
            // 41.8, just inside the frame's height of 42.6. A tenth would need a taller frame.
            o.move(1.5, 4.2 + 4.2 * i, 12, 4);
            if (i == 2) o.setValue(1);
        }
    } else if (family == Family::RoundPipe) {
        auto& frame = p.add(ControlKind::Frame, "fraZ");
        frame.setText("材質");
        // Right of the printout's date down the window's left edge.
        frame.move(3.9, 7.4, 21.8, 22.5);
        for (int i = 1; i <= 4; ++i) {
            auto& o = p.add(ControlKind::OptionButton, "optZ", i);
            o.setText(kSeries[i - 1]);
            o.setContainer("fraZ");
            o.move(1.5, 4.2 * i - 0.5, 20, 4);
            if (i == 1) o.setValue(1);
        }
    }
}

// Row 0 is the heading and rows 1..n are the inputs, so input i comes from rows[i - 1] and
// rowTops[i - 1]. rowTops needs at least as many entries as rows. A window without rows gets no
// heading either.
void addInputRows(pm::Page& p, const StrutParams& params) {
    if (params.rows.empty()) return;
    const int n = static_cast<int>(params.rows.size());
    for (int i = 0; i <= n; ++i) {
        const bool header = i == 0;
        // One branch is a temporary, so the conditional gives a new InputRow in both cases, and
        // the reference keeps it alive to the end of the pass.
        const InputRow& row = header ? InputRow{"項目", "数値", 0, 0} : params.rows[static_cast<std::size_t>(i - 1)];
        const double top = header ? params.headerTop : params.rowTops[static_cast<std::size_t>(i - 1)];
        const char* texts[] = {row.caption, row.value, header ? "単位" : "mm"};
        const fw::ControlName boxes[] = {names::txmInp, names::txtInp, names::txdInp};
        for (int c = 0; c < 3; ++c) {
            auto& box = p.add(ControlKind::TextBox, boxes[c], i);
            box.setText(texts[c]);
            box.move(params.columnLefts[c], top, params.columnWidths[c], 5.6);
            if (c == 1) {
                box.setAlign(pm::TextAlign::Right);
                // The tab order follows the row numbers. The heading's box is left out, since
                // nothing is typed there.
                if (!header) box.setTabIndex(i);
            }
        }
    }
}

void addRemarks(pm::Page& p, const StrutParams& params) {
    for (int i = 0; i < 6; ++i) {
        const Remark& r = params.remarks[i];
        auto& l = p.add(ControlKind::Label, names::lblRem, i);
        l.setText(r.text);
        l.setAutoSize(true);
        l.setTransparent(true);
        l.move(r.at.x, r.at.y);
        l.setForeColor(fw::Color_N(static_cast<int16_t>(r.colour)));
        // The sign of the size carries the underline: -11 gives an underlined text of size 11, and
        // 11 a plain one.
        l.setFontSize(r.size < 0 ? -r.size : r.size);
        l.setFontUnderline(r.size < 0);
        // Calc() shows the remarks and Inp_Clear() hides them again.
        l.setVisible(false);
    }
}

// The adopt column the shared resets work on; the strut charts list no
// rows, so it stays hidden.
void addAdoptColumn(pm::Page& p) {
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    for (int i = 1; i <= kOptionRows; ++i) {
        auto& o = p.add(ControlKind::OptionButton, names::optUse, i);
        o.move(14, 40 + 4.4 * i, 4, 3.5);
        o.setVisible(false);
    }
}

void addSizeList(pm::Page& p, const StrutParams& params) {
    // Without the labels the list code does nothing, because setLabel() passes over an index that
    // has no control.
    if (params.noSizeList) return;
    for (int i = 0; i <= kSizeListLabels; ++i) {
        auto& l = p.add(ControlKind::Label, names::lblOOF, i);
        l.setAutoSize(true);
        // All 91 labels start on the same spot. Inp_Clear() lays them out in columns.
        l.move(206, fw::kLabelGridTop);
    }
}

}  // namespace

// Called with an empty page and the parameters of one window.
void design(pm::Page& p, const StrutParams& params) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Form1");
    p.setFontSize(9.75);
    fw::addFrameworkControls(p, {.guideCaptions = {"操"}});
    addFamilyChoice(p, params.family);
    addEndConditions(p, params.endConditionFrame);
    addInputRows(p, params);
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(141.8, 5.3, 10.8, 5.6);
    calc.setBackColor(0xFFFFC0);
    // CHECK_INPUT() shows the button when the rows are complete, and Calc() hides it again.
    calc.setVisible(false);
    addRemarks(p, params);
    addAdoptColumn(p);
    addSizeList(p, params);
    fw::addReferenceBox(p, 117.5, 52, 60);
    // The window runs no timer: the start-up hints stay until an input step
    // or a menu entry hides them.
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setInterval(20000);
    timer.setEnabled(false);
    static const char* const menu[] = {
        "(ﾒﾆｭ-ﾊﾞｰ)",     "       再入力", "       Sample", "       Sample 2", "　     坐屈変形の形状",
        "　　　ωのｸﾞﾗﾌ", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    detail::wire(p, params);
}

}  // namespace strut_chart
