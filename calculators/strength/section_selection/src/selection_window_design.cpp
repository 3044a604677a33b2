/*
 * Lays out the window and ties its events to the methods that do the work. The twin supplies the
 * rows, captions and options, and design places them at fixed positions before wire registers the
 * handlers. Buttons and result labels start hidden and are shown by the other methods as the input
 * advances. Handlers for clicks go through command, so the work runs on this window and as a
 * sequence.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "catalogs/steel_catalog.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/window_commands.h"
#include "pm/page.h"
#include "section_selection/selection_window.h"

namespace section_selection {
namespace {

using pm::ControlKind;

// The add-button handler clears the options with a literal 50, which has to follow this number.
constexpr int kOptionRows = 50;
// Used both for the frame itself and for cutting off captions inside it.
constexpr double kAllowanceFrameWidth = 72;
constexpr double kCaptionWidth = 22;

// The order of rows sets the control index, counted from 1: box i belongs to twin_.rows[i - 1],
// which inputRowEnter relies on. The frame is added first, and the rows that lie in it name it as
// their container.
void addInputRows(pm::Page& p, std::span<const SelectionRow> rows) {
    auto& frame = p.add(ControlKind::Frame, "fraMax");
    frame.setText("許容値 (max)");
    frame.move(20, 55, kAllowanceFrameWidth, 18);
    int i = 0;
    for (const SelectionRow& r : rows) {
        ++i;
        auto& caption = p.add(ControlKind::TextBox, names::txmInp, i);
        caption.setText(r.caption);
        caption.setBorderless(true);
        // A caption in the allowance frame stops at the frame's edge, one
        // beside its box short of the box.
        double width =
            r.inAllowanceFrame ? std::min(kCaptionWidth, kAllowanceFrameWidth - r.captionLeft) : kCaptionWidth;
        // Tops closer than 4.5, the caption's height, count as the same line. With the caption at
        // 20 and its box at 38 the width becomes 38 - 20 - 1 = 17 instead of 22.
        if (r.boxLeft > r.captionLeft && std::abs(r.boxTop - r.captionTop) < 4.5)
            width = std::min(width, r.boxLeft - r.captionLeft - 1);
        caption.move(r.captionLeft, r.captionTop, width, 4.5);
        auto& box = p.add(ControlKind::TextBox, names::txtInp, i);
        box.setText(r.design);
        box.setAlign(pm::TextAlign::Right);
        box.move(r.boxLeft, r.boxTop, 16, 5);
        box.setTabIndex(i);
        // Positions of these rows count from the frame's corner, which is why the width above is
        // measured against the frame: a caption at 55 gets at most 72 - 55 = 17.
        if (r.inAllowanceFrame) {
            caption.setContainer("fraMax");
            box.setContainer("fraMax");
        }
    }
}

// All of these buttons share the left edge 155, so the caller only has to keep their tops and
// heights apart.
pm::Control& addButton(pm::Page& p, std::string_view name, int index, const char* caption, double top,
                       double height = 6, double width = 40) {
    auto& b = p.add(ControlKind::CommandButton, std::string(name), index);
    b.setText(caption);
    b.move(155, top, width, height);
    b.setVisible(false);
    return b;
}

// The tops leave no overlap: 83 + 6 ends at 89 before 90, 90 + 6 at 96 before 97, 97 + 5 meets
// 102, and 102 + 5 ends at 107 before 109. The index of cmdPrint is the order handed to
// chooseOrder, 1 by material and 2 by price.
void addButtons(pm::Page& p, const char* drawCaption) {
    addButton(p, names::cmdAdd, -1, "負荷 追加", 83);
    addButton(p, names::cmdCalc, -1, "材料 選定", 90);
    addButton(p, "cmdPrint", 1, "材質順 表示", 97, 5);
    addButton(p, "cmdPrint", 2, "価格順 表示", 102, 5);
    addButton(p, names::cmdDraw, -1, drawCaption, 109, 7, 48);
    // Present in the window and never used.
    auto& pause = p.add(ControlKind::CommandButton, names::cmdPause);
    pause.setText("Pause");
    pause.move(155, 120, 20, 6);
    pause.setVisible(false);
    auto& running = p.add(ControlKind::Label, names::lblPause);
    running.move(155, 127, 30, 4);
    running.setVisible(false);
}

// The label sizes itself to its text, so only its corner is set here.
void addLabel(pm::Page& p, std::string_view name, int index, const char* caption, double left, double top) {
    auto& l = p.add(ControlKind::Label, std::string(name), index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    l.move(left, top);
    l.setVisible(false);
}

void addResultControls(pm::Page& p, const char* noteLabel) {
    addLabel(p, names::lblRes, 1, "", 29, 79);
    // A twin without a note passes null, which becomes an empty caption.
    addLabel(p, names::lblRes, 2, noteLabel ? noteLabel : "", 73, 79);
    // The visibility of this heading doubles as the sign that results are on screen; redrawPage
    // reads it.
    addLabel(p, names::lblUse, -1, "採用", 17, 90);
    fw::addRowOptions(p, names::optUse, kOptionRows, 20, 90);
    addLabel(p, "lblOptIuse", -1, "", 5, 90);
    addLabel(p, "lblOptIcut", -1, "", 105, 15);
}

}  // namespace

// Tab indexes and control indexes come from the twin's row order, so reordering the rows changes
// both.
void SelectionWindow::design(pm::Page& p) const {
    fw::designMainWindow(p);
    addInputRows(p, twin_.rows);
    addLoadEditorControls(p, twin_.editor);
    addButtons(p, twin_.drawCaption);
    addResultControls(p, twin_.resultNoteLabel);
    // The reference box ends above the load frame at 77.
    fw::addReferenceBox(p, 96, 54, 60);
    fw::addHintTimer(p, 2000, twin_.timerEnabled);
    fw::addMenu(p, names::mnu_Form1, twin_.menu);
    wire(p);
}

namespace {

// Every command works on the window, also while another page is current,
// and runs as a sequence: chosen while a search waits, it replaces it.
void command(pm::Page* form, std::function<void()> work) { fw::runOnWindow(*form, std::move(work)); }

}  // namespace

// The handlers keep this and the page's address, so both must outlive the registrations.
void SelectionWindow::wire(pm::Page& form) const {
    pm::Page* f = &form;
    // The start-up steps get the row count as a copy, so the settings step does not depend on this
    // handler's local variable. Clr_Input is handed over as the reset, which gives a fresh window
    // the same state as the menu's reset.
    form.on(pm::Event::Load, "", [this](int) {
        const int rows = static_cast<int>(twin_.rows.size());
        fw::Start_Up(*twin_.form, fw::StartUpSteps{
                                      .program = *twin_.program,
                                      .loadCatalogs = [] { catalogs::Katakou_Data(); },
                                      .settings =
                                          [rows] {
                                              fw::rowsWithDefaults(rows);
                                              // Matches the three load fields that Clr_Input and
                                              // Input_Load empty.
                                              fw::nInp_E = 3;
                                              fw::nInp_M = 7;
                                          },
                                      .title = "材料力学( SI 単位 )",
                                      .reset = [this] { Clr_Input(); },
                                  });
    });
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    fw::wireInputRows(form, {.sousa = [this](const std::string& key) { Sousa(key); },
                             .enter = [this](int i) { inputRowEnter(i); },
                             .enterAsCommand = true});
    editor_.wire();
    // The list buttons are hidden here for both twins, while Input_Load hides them only where the
    // twin asks for it. Old adoption marks are cleared because the coming load makes the listed
    // results out of date.
    form.on(pm::Event::Click, names::cmdAdd, [this, f](int) {
        command(f, [this] {
            for (std::string_view name : {names::cmdAdd, names::cmdDraw}) show(name, -1, false);
            show("cmdPrint", 1, false);
            show("cmdPrint", 2, false);
            unsetAdoptOptions(50);
            Input_Load();
        });
    });
    // Both notes go before the search starts, so they do not stand beside its results.
    form.on(pm::Event::Click, names::cmdCalc, [this, f](int) {
        command(f, [this] {
            show(names::lblRem, 1, false);
            show(names::lblRem, 2, false);
            Calc();
        });
    });
    form.on(pm::Event::Click, "cmdPrint", [this, f](int k) { command(f, [this, k] { chooseOrder(k); }); });
    form.on(pm::Event::Click, names::optUse, [this, f](int i) { command(f, [this, i] { Adopt(i); }); });
    // The page to draw on comes from the twin, the picker from the kind of beam.
    form.on(pm::Event::Click, names::cmdDraw,
            [this, f](int) { command(f, [this] { showAdoptedSection(*twin_.drawPage, twoSupports() ? kPickerTwoSupports : kPickerCantilever); }); });
    form.on(pm::Event::Click, names::mnu_Form1, [this, f](int n) { command(f, [this, n] { menu(n); }); });
    if (twin_.escapeChoosesMaterial) {
        // cmdPrint(1) is the window's cancel button: Esc where the window
        // parks its focus clicks it while it is shown and enabled.
        form.onKey(names::txtEsc, [f](int, int& key) {
            if (key != pm::kKeyEscape) return;
            // The key is used up even when the button is hidden or disabled. Otherwise the raised
            // click takes the same path as a click on cmdPrint(1).
            key = 0;
            pm::Control* byMaterial = f->find("cmdPrint", 1);
            if (byMaterial && byMaterial->visible() && byMaterial->enabled()) f->raise(pm::Event::Click, "cmdPrint", 1);
        });
    }
}

}  // namespace section_selection
