/*
 * Lays out Form1, the ratio study's window, and connects its events to the study's handlers. The
 * controls are built from small tables, and their row numbers are the link to the study, which
 * finds every value by control name and index. Loading the page runs the start-up sequence. The
 * current edition is read both when the controls are built and at start-up, so useEdition has to
 * be called before them to take effect.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "fw/window_commands.h"
#include "multibar_windows/main_window.h"
#include "multibar_windows/ratio_study.h"
#include "multibar_windows/shared.h"

namespace multibar_ratio {
namespace {

using pm::ControlKind;
namespace names = fw::names;

Edition g_edition{.program = {"multibar_ratio_study", fw::kStandardVariant}};

// One line of the input table: the starting texts of its three boxes, the height they stand at,
// and a reference figure shown beside them. The span text goes into the column headed Def. The
// order of the triples fixes their row numbers and so must agree with the sweeps that studyInput
// fills.
struct Triple {
    const char* caption;
    const char* min;
    const char* span;
    const char* step;
    double top;
    const char* reference;
};
// clang-format off
constexpr Triple kTriples[] = {
    {" uCD/cC5", "0.7", "0.2", "0.05", 27.8, "0.872"},
    {" vCD/cC5", "1.4", "0.2", "0.05", 33.3, "1.575"},
    {" c56/cC5", "0.7", "0.2", "0.05", 38.9, "0.799"},
    {" c67/cC5", "0.6", "0.2", "0.05", 44.5, "0.762"},
    {" c78/cC5", "1.0", "0.2", "0.05", 50.0, "1.079"},
    {" cC8/cC5", "0.4", "0.2", "0.05", 55.6, "0.462"},
    {" cD7/cC5", "0.6", "0.2", "0.05", 61.1, "0.744"},
    {" Ac_Start", "10", "10", "5",    68.5, "18.4"},
    {" Ac_End",   "80", "20", "5",    74.1, "79.5"},
};
// clang-format on
constexpr double kColumns[] = {35.2, 50.0, 64.8};
constexpr const char* kColumnHeads[] = {"Min", "Def", "Step"};
constexpr const char* kPartNames[] = {" Min", " Def", " Step"};

void valueBox(pm::Page& p, int i, const char* text, double left, double top) {
    auto& v = p.add(ControlKind::TextBox, names::txtInp, i);
    v.setText(text);
    v.setAlign(pm::TextAlign::Right);
    v.move(left, top, 13, 5.3);
    // The tab index equals the row number, so the Tab key goes across a triple before it goes down
    // to the next.
    v.setTabIndex(i);
}

// The caption boxes: the visible caption over each triple; the Def and Step
// rows carry hidden captions of their own, so a message names the box it
// is about.
void captionBox(pm::Page& p, int i, const std::string& text, double top, bool visible) {
    auto& c = p.add(ControlKind::TextBox, names::txmInp, i);
    c.setText(text);
    c.move(16.7, top, 18.5, 5.3);
    c.setVisible(visible);
}

void addRows(pm::Page& p) {
    captionBox(p, 1, " cC5", 14.8, true);
    valueBox(p, 1, "400", 35.2, 14.8);
    auto& unit = p.add(ControlKind::TextBox, names::txdInp, 1);
    unit.setText("mm");
    unit.move(50.0, 14.8, 10, 5.3);
    for (int k = 0; k < 3; ++k) {
        auto& h = p.add(ControlKind::Label, "lblColumn", k + 1);
        h.setText(kColumnHeads[k]);
        h.setAutoSize(true);
        h.setTransparent(true);
        // The heading stands 4 to the right of its column's left edge, plus the shift the edition
        // asks for.
        h.move(kColumns[k] + 4 + g_edition.headerShift, 22.2);
    }
    for (int t = 0; t < 9; ++t) {
        const Triple& tr = kTriples[t];
        // t = 0 gives rows 2 to 4 and t = 8 gives rows 26 to 28. studyInput uses the same formula,
        // so the two must change together.
        const int first = 2 + 3 * t;
        const char* texts[] = {tr.min, tr.span, tr.step};
        for (int k = 0; k < 3; ++k) {
            // For the first triple the texts are " uCD/cC5", " uCD/cC5 Def" and " uCD/cC5 Step";
            // only the first is visible.
            captionBox(p, first + k, k == 0 ? std::string(tr.caption) : tr.caption + std::string(kPartNames[k]), tr.top,
                       k == 0);
            valueBox(p, first + k, texts[k], kColumns[k], tr.top);
        }
        // Numbered from 1 in the order of the triples: showCurrentValues writes value k of a
        // combination into box k + 1.
        auto& data = p.add(ControlKind::TextBox, "txtData", t + 1);
        data.setForeColor(fw::Color_N(3));
        data.setFontBold(true);
        data.move(77.8, tr.top, 14.5, 5.3);
        auto& ref = p.add(ControlKind::TextBox, "txtRefCol", t + 1);
        ref.setText(tr.reference);
        ref.setAlign(pm::TextAlign::Right);
        ref.setEnabled(false);  // reference figures of the given linkage: not an input
        ref.move(1.9, tr.top, 14, 5.3);
    }
    // Only the heading depends on the edition; the boxes under it are added in either case.
    if (g_edition.currentValuesHeader) {
        auto& h = p.add(ControlKind::Label, "lblNow");
        h.setText("今の条件");
        h.setAutoSize(true);
        h.move(77.8, 22.2);
    }
}

// A frame of options over the box holding the value used.
void timingFrame(pm::Page& p, const char* frame, const char* option, const char* box, const char* caption, double left,
                 std::initializer_list<const char*> options) {
    auto& f = p.add(ControlKind::Frame, frame);
    f.setText(caption);
    // The frame grows by 4.2 per option: seven options give a height of 35.4, five give 27.
    f.move(left, 81.5, 20, 6 + 4.2 * static_cast<double>(options.size()));
    int k = 1;
    for (const char* text : options) {
        auto& o = p.add(ControlKind::OptionButton, option, k);
        o.setText(text);
        o.setContainer(frame);
        // Placed inside the frame: option 1 stands at 5.7 and option 7 at 30.9, whose lower edge
        // of 34.9 still fits the 35.4 of a seven-option frame.
        o.move(2, 1.5 + 4.2 * k, 16, 4);
        ++k;
    }
    // The caption stands 1 below the frame and the value box 4.5 below that. With seven options
    // this gives 117.9 and 122.4, with five 109.5 and 114.
    const double below = 81.5 + 6 + 4.2 * static_cast<double>(options.size()) + 1;
    auto& head = p.add(ControlKind::Label, std::string("lbl") + box);
    head.setText(caption);
    head.setAutoSize(true);
    head.move(left, below);
    auto& b = p.add(ControlKind::TextBox, box);
    b.setAlign(pm::TextAlign::Right);
    b.move(left, below + 4.5, 16, 5.3);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addRows(p);
    timingFrame(p, "fraStep", "optStep", "txtStep", "分割 個数", 16.7, {" 1", " 2", " 3", " 5", "10", "20", "50"});
    timingFrame(p, "fraKankaku", "optKankaku", "txtKankaku", "間隔時間", 38.9,
                {" 0.1", " 0.5", " 1 秒", " 2 秒", " 5 秒", "10 秒", "20 秒"});
    timingFrame(p, "fraWait", "optWait", "txtWait", "待ち時間", 59.3, {" 1 秒", " 3 秒", " 5 秒", "10 秒", "20 秒"});
    // Marks 0.1 s here and 3 s in the next line as the options chosen at the start.
    if (pm::Control* o = p.find("optKankaku", 1)) o->setValue(1);
    if (pm::Control* o = p.find("optWait", 2)) o->setValue(1);
    multibar_windows::addCommandControls(p);
}

void startUp() {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = g_edition.program,
                            .settings = [] { fw::rowsWithDefaults(kRows); },
                            .title = multibar_windows::kTitle,
                            .reset = Reset_Multi,
                        });
}

void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void designWithHandlers(pm::Page& p) {
    // The controls are built before any handler is attached, so presetting an option in the design
    // cannot start a study.
    design(p);
    p.on(pm::Event::Load, "", [](int) { fw::Run_Sequence(startUp); });
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Multi_Study); });
    multibar_windows::onOptionSet(p, "optStep", optStep_Click);
    multibar_windows::onOptionSet(p, "optKankaku", optKankaku_Click);
    multibar_windows::wireCommonEvents(p, menu);
}

}  // namespace

// Replaces the whole edition by a copy; a reference obtained from edition() shows the new values
// too.
void useEdition(const Edition& e) { g_edition = e; }
const Edition& edition() { return g_edition; }

// Must stay below g_edition, which its design reads: variables of one source file are initialised
// in the order of their definitions.
pm::Page Form1("Form1", designWithHandlers);

}  // namespace multibar_ratio
