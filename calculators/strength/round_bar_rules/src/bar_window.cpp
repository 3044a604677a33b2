/*
 * Builds, wires and resets a window made of two input rows and vertical value bars. buildBarWindow
 * places the controls and registers the handlers; Load then goes through startBarWindow to the
 * window's own reset. A row's Enter reaches the next-input step only when barRowEntered takes the
 * value, and a moved bar reaches the same step through barMoved. The file-wide adjusting flag
 * links setBarTop and barMoved, so changing a bar's range does not start a calculation.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"
#include "round_bar_rules/bar_window.h"

namespace round_bar_rules {
namespace {

using pm::ControlKind;
namespace names = fw::names;

constexpr double kRowPitch = 5.3;
constexpr int kRows = 2;

// One flag for all bars: while it is set, a Change from any of them refreshes its labels and goes
// no further.
bool adjusting = false;

struct Column {
    fw::ControlName name;
    double left, width;
};
// Caption, value and unit; addBarRows relies on the value box being at index 1. Each column starts
// 0.3 mm before its left neighbour ends (20.1 + 27.8 = 47.9 against 47.6).
constexpr Column kColumns[] = {{names::txmInp, 20.1, 27.8}, {names::txtInp, 47.6, 20.4}, {names::txdInp, 67.7, 9.8}};

// What each row takes without asking, bounds included.
struct RowRange {
    float low, high;
};
// Entry 0 is a filler for the header row, so a row number indexes the table directly.
constexpr RowRange kUsual[kRows + 1] = {{0, 0}, {10, 200}, {100, 4000}};

float boxValue(pm::Page& page, int i) {
    pm::Control* b = page.find(names::txtInp, i);
    return fw::boxValue(b);
}

// NaN compares false with everything, so v <= 0 alone would let it through.
bool refusable(float v) { return !std::isfinite(v) || v <= 0; }

void refuse(int i, float v) {
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::refuseAsTyped(i, v);
}

pm::Control& addLabel(pm::Page& page, const char* name, int index, double left, double top) {
    auto& l = page.add(ControlKind::Label, name, index);
    l.setAutoSize(true);
    l.setTransparent(true);
    l.move(left, top);
    return l;
}

}  // namespace

void addBarRows(pm::Page& page, const BarRows& rows) {
    const char* const texts[kRows + 1][3] = {
        {"項目", "数値", "単位"},
        {" 丸棒 外径 max", rows.diameterDefault, "mm"},
        {" 柱 長さ  max", rows.lengthDefault, "mm"},
    };
    for (int i = 0; i <= kRows; ++i) {
        for (int c = 0; c < 3; ++c) {
            auto& b = page.add(ControlKind::TextBox, kColumns[c].name, i);
            b.setText(texts[i][c]);
            b.move(kColumns[c].left, rows.headerTop + kRowPitch * i, kColumns[c].width, kRowPitch);
            // Row 0 holds the headings; only the two value boxes are right-aligned and get a tab
            // index, equal to their row.
            if (c == 1 && i > 0) {
                b.setAlign(pm::TextAlign::Right);
                b.setTabIndex(i);
            }
        }
    }
}

bool barRowEntered(pm::Page& page, int i) {
    pm::Control* b = page.find(names::txtInp, i);
    // The header row has a box of this name too, so find succeeds for row 0 and the range test is
    // what keeps it out.
    if (!b || i < 1 || i > kRows) return false;
    fw::beginRowEntry(*b, i);
    const float v = boxValue(page, i);
    // Rewritten before the checks, so a refused value also stands in the box in its formatted
    // form.
    b->setText(fw::Str_Keta8(v));
    if (refusable(v)) {
        refuse(i, v);
        return false;
    }
    // A diameter of 200 passes silently, 250 is asked about, and answering no leaves the row not
    // taken.
    if ((v < kUsual[i].low || v > kUsual[i].high) && !fw::confirmUnusual(i, v)) return false;
    return true;
}

// Asks nothing about unusual sizes. Stops at the first bad row, so with both bad only the diameter
// is reported, and the outputs are written only when both rows are good.
bool readBarRows(pm::Page& page, float& diameterMax, float& lengthMax) {
    float values[kRows + 1] = {};
    for (int i = 1; i <= kRows; ++i) {
        values[i] = boxValue(page, i);
        if (refusable(values[i])) {
            refuse(i, values[i]);
            return false;
        }
    }
    diameterMax = values[1];
    lengthMax = values[2];
    return true;
}

void clearBarRows(pm::Page& page) {
    for (int i = 1; i <= kRows; ++i) {
        for (const Column& c : kColumns)
            if (pm::Control* b = page.find(c.name, i)) b->setVisible(true);
        if (pm::Control* b = page.find(names::txtInp, i)) b->setText("");
    }
    if (pm::Control* first = page.find(names::txtInp, 1)) page.setFocus(*first);
}

void fillBarRowDefaults(pm::Page& page) { fw::writeDefaults(page, kRows); }

bool focusFirstEmptyRow(pm::Page& page) { return fw::focusFirstEmptyRow(page, kRows); }

std::vector<fw::GuideEntry> rowGuideEntries(pm::Page& page) {
    return {
        fw::inputRowGuide(page),
        fw::toCalculateGuide(),
        fw::toMenuGuide(),
    };
}

void addValueBar(pm::Page& page, const ValueBar& bar) {
    auto& b = page.add(ControlKind::VScrollBar, bar.bar);
    b.move(bar.left, bar.top, 4.5, bar.height);
    // The top of a vertical bar is its Min.
    b.setMin(bar.topValue);
    b.setMax(bar.bottomValue);
    b.setSmallChange(bar.smallChange);
    b.setLargeChange(bar.smallChange);
    b.setValue(bar.start);
    const double right = bar.left + 4.5 + 1;
    addLabel(page, bar.labels, 0, bar.left, bar.top - 4.5).setText(bar.heading);
    page.find(bar.labels, 0)->setFontBold(true);
    addLabel(page, bar.labels, 3, right, bar.topLabel);
    addLabel(page, bar.labels, 1, right, bar.valueLabel);
    addLabel(page, bar.labels, 2, right, bar.bottomLabel);
}

void showBarValues(pm::Page& page, const ValueBar& bar) {
    const pm::Control* b = page.find(bar.bar);
    if (!b) return;
    // Indexed by label number: 1 the value, 2 the bottom, 3 the top. The bottom is the bar's Max
    // and the top its Min.
    const int shown[4] = {0, b->value(), b->max(), b->min()};
    for (int i = 1; i <= 3; ++i)
        if (pm::Control* l = page.find(bar.labels, i)) l->setText(fw::NumText(shown[i]));
}

int setBarTop(pm::Page& page, const ValueBar& bar, float v) {
    pm::Control* b = page.find(bar.bar);
    if (!b) return 0;
    const double whole = std::isfinite(v) ? std::floor(static_cast<double>(v)) : 1;
    // 75.8 gives a top of 75; 0.4 floors to 0 and is raised to 1; a NaN or infinite v also gives
    // 1.
    const int top = std::max<int>(1, fw::CInt(whole));
    // The value moved into the new range raises the bar's Change.
    struct Adjusting {
        Adjusting() { adjusting = true; }
        // Clearing in a destructor also covers a handler that throws; a flag left set would keep
        // every later bar movement from calculating.
        ~Adjusting() { adjusting = false; }
    } during;
    b->setMin(top);
    // Needed even though Change shows the labels too: a value that still fits the new range does
    // not move, yet the top label has to follow.
    showBarValues(page, bar);
    return b->value();
}

bool adjustingBar() { return adjusting; }

void startBarWindow(pm::Page& page, const fw::Program& program, const std::function<void()>& reset) {
    fw::Start_Up(page, fw::StartUpSteps{
                           .program = program,
                           .settings = [] { fw::rowsWithDefaults(2); },
                           .title = std::string("材料力学") + "( 重力 単位 )",
                           .reset = reset,
                       });
}

void wireBarRows(pm::Page& page, std::function<void(const std::string&)> sousa, std::function<void()> next) {
    pm::Page* p = &page;
    fw::wireInputRows(page, {.sousa = std::move(sousa), .enter = [p, next = std::move(next)](int i) {
                                 if (barRowEntered(*p, i)) next();
                             }});
}

void barMoved(pm::Page& page, const ValueBar& bar, const std::function<void()>& next) {
    showBarValues(page, bar);
    if (!adjustingBar()) next();
}

void setShown(pm::Page& page, std::string_view name, bool visible) {
    if (pm::Control* c = page.find(name)) c->setVisible(visible);
}

fw::GuideTable barGuideTable(pm::Page& page, fw::GuideEntry own) {
    fw::GuideTable t{.entries = rowGuideEntries(page), .title = "Private Sub Sousa"};
    t.entries.push_back(std::move(own));
    return t;
}

// The handlers keep the page's address, the program pointer and the ValueBar pointers, so those
// objects must outlive the page's events; the layout and handler structs themselves may be
// temporary, as their functions are copied. The program must not be null by the time Load fires.
void buildBarWindow(pm::Page& page, const BarWindowLayout& layout, const BarWindowHandlers& h) {
    fw::designMainWindow(page);
    addBarRows(page, layout.rows);
    if (layout.beforeBars) layout.beforeBars(page);
    for (const ValueBar* bar : layout.bars) addValueBar(page, *bar);
    if (layout.afterBars) layout.afterBars(page);
    fw::addReferenceBox(page, layout.referenceLeft, layout.referenceTop, layout.referenceWidth);
    page.add(ControlKind::Timer, names::Timer1).setEnabled(false);
    fw::addMenu(page, names::mnu_Form1, layout.menu);

    pm::Page* p = &page;
    auto command = [p](std::function<void()> work) { fw::runOnWindow(*p, std::move(work)); };
    page.on(pm::Event::Load, "",
            [p, program = h.program, reset = h.reset](int) { startBarWindow(*p, *program, reset); });
    wireBarRows(page, h.sousa, h.next);
    for (const ValueBar* bar : layout.bars)
        page.on(pm::Event::Change, bar->bar, [p, bar, next = h.next](int) { barMoved(*p, *bar, next); });
    page.on(pm::Event::Click, names::cmdCalc, [command, calc = h.calc](int) { command(calc); });
    page.on(pm::Event::Click, names::mnu_Form1, [command, menu = h.menu](int n) { command([menu, n] { menu(n); }); });
}

// The labels are written after the page is cleared, from each bar's current range and value;
// topValue and start are not put back here. The rows come last, which leaves the focus in row 1.
void resetBarWindow(pm::Page& page, const std::vector<const ValueBar*>& bars) {
    fw::PubObj = &page;
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    fw::I_Use = 0;
    fw::Cls_Clr_Set(page, {});
    for (const ValueBar* bar : bars) showBarValues(page, *bar);
    clearBarRows(page);
}

}  // namespace round_bar_rules
