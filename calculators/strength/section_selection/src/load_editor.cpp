/*
 * Runs the typing of loads on a beam window: the user picks a kind, fills in magnitude, position
 * and, for a distributed load, range, and each Enter checks one field and moves the focus on. When
 * the needed fields are filled the load becomes a new row of the shared table fw::E_, and the list
 * is drawn again. wire connects the page's events to these steps and has to run first. The chosen
 * kind and the start position live in globals, because they must last from one event to the next.
 */
#include "section_selection/load_editor.h"

#include <cmath>

#include "beam_solvers/beam_si.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_compare.h"
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"
#include "pm/page.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace section_selection {

// 0 means no kind chosen; 1 is a concentrated load, 2 a distributed one, 3 a moment. It keeps its
// value after a load is appended, so several loads of one kind can be typed in a row.
int16_t Load_Typ = 0;
// Start position last accepted for a distributed load; the range check adds the range to it to
// find where the load ends.
float E_Start = 0;

namespace {

void resetEditor() {
    Load_Typ = 0;
    E_Start = 0;
}

// The two globals outlive any single editor, so they are registered here to be put back to zero.
RESETS_ENTRY("load editor", resets::Layer::Modules, &resetEditor);

constexpr pm::Colour kEntryBack = 0xFFFFC0;

bool kindChosen() { return Load_Typ >= 1 && Load_Typ <= 3; }

// The beam length the positions are checked against.
float beamLength(BeamKind beam) { return beam == BeamKind::TwoSupports ? beam_si::U15 : beam_si::U45; }

// What Enter in an empty field writes in guidance mode.
std::string demonstrationValue(BeamKind beam, int j) {
    // A distributed load starts at 0 and covers 3500 on two supports or 1000 on a cantilever; the
    // other kinds sit at 2000 or 1000.
    const bool twoSupports = beam == BeamKind::TwoSupports;
    switch (j) {
        case 1: return "9800";
        case 2:
            if (Load_Typ == 2) return "0";
            return twoSupports ? "2000" : "1000";
        default: return twoSupports ? "3500" : "1000";
    }
}

}  // namespace

void LoadEditor::wire() const {
    pm::Page& form = *window_.form;
    // Each command works on the window, also while another page is current,
    // and replaces a search waiting beneath it.
    pm::Page* page = &form;
    auto command = [page](std::function<void()> work) { fw::runOnWindow(*page, std::move(work)); };
    // The handlers keep the address of this editor and of the page, so both must stay in place for
    // as long as the page can raise events.
    form.on(pm::Event::Click, names::optTyp, [this, command](int k) { command([this, k] { chooseKind(k); }); });
    form.onKey(names::txtInp_E, [this, command](int j, int& key) {
        if (key != pm::kKeyEnter) return;
        // Clearing the key marks Enter as used up; other keys pass through untouched.
        key = 0;
        command([this, j] { enterField(j); });
    });
    form.on(pm::Event::GotFocus, names::txtInp_E, [this](int j) { fieldGotFocus(j); });
    form.on(pm::Event::LostFocus, names::txtInp_E, [this](int j) { fieldLostFocus(j); });
    form.on(pm::Event::Click, names::optCut, [this, command](int i) { command([this, i] { cut(i); }); });
    form.on(pm::Event::Click, "optPrint", [this, page, command](int option) {
        // Only the option that is switched on turns the page.
        pm::Control* o = page->find("optPrint", option);
        if (o && o->value() != 0) command([this, option] { turnPage(option); });
    });
    // The framework's focus handler of a load box asks for the key
    // "Inp_E" & Str(j); with loads listed the magnitude box guides to the
    // search instead.
    const auto sousa = window_.sousa;
    // The hook is global and holds its own copy of sousa, so it does not reach back into the
    // editor. Once a load is listed, "Inp_E 1" becomes "End_Input", while "Inp_E 2" is passed on
    // as it is.
    fw::Sousa_Hook = [sousa](const std::string& key) {
        if (!sousa) return;
        sousa(key == "Inp_E 1" && fw::Ei_MAX > 0 ? std::string("End_Input") : key);
    };
}

void LoadEditor::chooseKind(int k) const {
    pm::Page& form = *window_.form;
    // On two supports box 1 holds the distance to the left support and box 2 the span; the
    // cantilever has its length in box 1.
    const int lengthRow = window_.beam == BeamKind::TwoSupports ? 2 : 1;
    pm::Control* lengthBox = form.find(names::txtInp, lengthRow);
    if (!lengthBox || lengthBox->text().empty()) {
        svc::services().msgBox("梁の寸法 を 入力して下さい", svc::kOkOnly, "optTyp_Click");
        for (int i = 1; i <= 3; ++i)
            if (pm::Control* option = form.find(names::optTyp, i)) option->setValue(0);
        if (pm::Control* first = form.find(names::txtInp, 1)) form.setFocus(*first);
        return;
    }
    Load_Typ = static_cast<int16_t>(k);
    auto show = [&form](fw::ControlName name, int index, bool visible) {
        if (pm::Control* c = form.find(name, index)) c->setVisible(visible);
    };
    auto caption = [&form](int j, const char* text) {
        if (pm::Control* c = form.find(names::txmInp_E, j)) c->setText(text);
    };
    if (window_.beam == BeamKind::Cantilever) show(names::fraInp_E, -1, true);
    // Puts the fields back to the two-box layout first; the switch below then adds only what the
    // chosen kind needs.
    show(names::lblRem, 1, false);
    show(names::txtInp_E, 1, true);
    show(names::txtInp_E, 2, true);
    show(names::txmInp_E, 3, false);
    show(names::txtInp_E, 3, false);
    // Figures typed for the previous kind must not be taken as part of the new load.
    for (int j = 1; j <= 3; ++j)
        if (pm::Control* box = form.find(names::txtInp_E, j)) box->setText("");
    pm::Control* magnitude = form.find(names::txtInp_E, 1);
    if (magnitude) magnitude->setBackColor(kEntryBack);
    // The two-support window moves the focus before it sets the captions,
    // the cantilever window after.
    auto focusMagnitude = [&form, magnitude] {
        if (magnitude) form.setFocus(*magnitude);
    };
    if (window_.beam == BeamKind::TwoSupports) focusMagnitude();
    switch (k) {
        case 1:
            caption(1, window_.magnitudeCaptions[0]);
            caption(2, "負荷位置");
            break;
        case 2:
            caption(1, window_.magnitudeCaptions[1]);
            caption(2, "負荷始め位置");
            caption(3, "負荷範囲");
            show(names::txmInp_E, 3, true);
            show(names::txtInp_E, 3, true);
            show(names::lblRem, 2, true);
            break;
        default:
            caption(1, window_.magnitudeCaptions[2]);
            caption(2, "負荷位置");
            show(names::lblRem, 1, true);
            break;
    }
    if (window_.beam == BeamKind::Cantilever) focusMagnitude();
}

void LoadEditor::fieldGotFocus(int j) const { fw::txtInp_E_GotFocus(*window_.form, j); }

void LoadEditor::fieldLostFocus(int j) const { fw::txtInp_E_LostFocus(*window_.form, j); }

void LoadEditor::enterField(int j) const {
    pm::Page& form = *window_.form;
    pm::Control* box = form.find(names::txtInp_E, j);
    if (!box) return;
    fw::Obj_Txm = names::txmInp_E;
    fw::Obj_Txt = names::txtInp_E;
    if (window_.beam == BeamKind::Cantilever) box->setBackColor(pm::kWindowBackground);
    // Without a kind the load could not be told from the others: the
    // solvers and searches take only kinds 1 to 3.
    if (!kindChosen()) {
        svc::services().msgBox("負荷 ﾀｲﾌﾟ を 指定して下さい", svc::kOkOnly, "txtInp_E_KeyPress");
        return;
    }
    if (box->text().empty() && fw::AN_Mode == -1) box->setText(demonstrationValue(window_.beam, j));
    // The value is read before the "0" is written, and an empty box reads as 0 too. The written
    // "0" matters for the position, which counts as filled only if it has text.
    const float v = fw::CSng(fw::Val(box->text()));
    if (box->text().empty()) box->setText("0");
    if (!checkField(j, v)) return;

    const bool distributed = Load_Typ == 2;
    auto value = [&form](int k) {
        pm::Control* c = form.find(names::txtInp_E, k);
        return fw::boxValue(c);
    };
    auto filled = [&form](int k) {
        pm::Control* c = form.find(names::txtInp_E, k);
        return c && !fw::trimSpaces(c->text()).empty();
    };
    // Zero is a valid position, so box 2 is tested for text, whereas magnitude and range must
    // differ from zero. A magnitude of 9800 with position "0" completes a concentrated load; a
    // distributed one still waits for its range.
    const bool complete = value(1) != 0 && (distributed ? value(3) != 0 : filled(2));
    if (!complete) {
        // Sends the focus to the first blank box; if none is blank it stays where checkField put
        // it.
        for (int k = 1; k <= (distributed ? 3 : 2); ++k) {
            if (filled(k)) continue;
            if (pm::Control* empty = form.find(names::txtInp_E, k)) form.setFocus(*empty);
            break;
        }
        return;
    }
    // A range refused in its own box may still stand there when the load
    // is completed from another box: the lists never take it.
    if (distributed && j != 3 && !checkRange(value(3))) return;
    appendLoad();
}

// The checks of the box just entered; false stops the entry (the message
// has been shown and the focus put back).
bool LoadEditor::checkField(int j, float v) const {
    pm::Page& form = *window_.form;
    auto focusTo = [&form](int k) {
        if (pm::Control* c = form.find(names::txtInp_E, k)) form.setFocus(*c);
    };
    // Must come first: comparisons with NaN are false, so the limit tests below would let it
    // through.
    if (!std::isfinite(v)) {
        fw::refuseAsTyped(j, v);
        return false;
    }
    const float length = beamLength(window_.beam);
    switch (j) {
        case 1:
            if (v == 0) {
                fw::Inp_NG(1, v);
                return false;
            }
            // Zero is refused outright, but very small or very large magnitudes only need a
            // confirmation. Exactly 100000 passes without one.
            if (std::fabs(v) < 0.01f && !fw::confirmUnusual(j, v)) return false;
            if ((v < -100000 || v > 100000) && !fw::confirmUnusual(j, v)) return false;
            focusTo(2);
            return true;
        case 2:
            if (window_.beam == BeamKind::TwoSupports) {
                pm::Control* concentrated = form.find(names::optTyp, 1);
                if (concentrated && concentrated->value() != 0) {
                    const double left = fw::boxNumber(form.find(names::txtInp, 1));
                    const double span = fw::boxNumber(form.find(names::txtInp, 2));
                    const char* onSupport = nullptr;
                    // Positions count from the left end of the beam, so a distance of 500 and a
                    // span of 3000 put the supports at 500 and 3500. The sum is made in double and
                    // then rounded to float, to match the typed float.
                    if (v == fw::CSng(left))
                        onSupport = "負荷位置 が 左支点 です";
                    else if (v == fw::CSng(left + span))
                        onSupport = "負荷位置 が 右支点 です";
                    if (onSupport) {
                        fw::Msg_Prompt = onSupport;
                        fw::Inp_NG(2, v);
                        return false;
                    }
                }
                if ((v < 0 || v > length) && !fw::confirmUnusual(j, v)) return false;
            } else {
                // A concentrated load at the fixed end goes into the wall.
                if (window_.refusePointLoadAtClamp && Load_Typ == 1 && v == 0) {
                    fw::Inp_NG(2, v);
                    return false;
                }
                const bool behind = window_.askBehindClamp && v < 0;
                if ((v > length || behind) && !fw::confirmUnusual(j, v)) return false;
            }
            if (Load_Typ == 2) {
                // Kept for the range check, which runs in a later event.
                E_Start = v;
                focusTo(3);
            } else {
                focusTo(1);
            }
            return true;
        default:
            if (!checkRange(v)) return false;
            // A start of 1000 with a range of 3000 ends at 4000 and needs a confirmation on a
            // length of 3500.
            if (!fw::typedAtMost(static_cast<double>(E_Start) + v, length) && !fw::confirmUnusual(j, v)) return false;
            focusTo(1);
            return true;
    }
}

// A distributed load needs a range of 0.1 mm at least: the searches and
// solvers take nothing shorter.
bool LoadEditor::checkRange(float v) const {
    // Written so that a NaN fails the test and is refused.
    if (v >= 0.1f) return true;
    fw::refuseAsTyped(3, v);
    return false;
}

void LoadEditor::appendLoad() const {
    pm::Page& form = *window_.form;
    pm::Control* magnitude = form.find(names::txtInp_E, 1);
    // A full list leaves the typed values in their boxes and appends nothing.
    if (fw::Ei_MAX >= kMaxLoads) {
        svc::services().msgBox("負荷 は " + fw::NumText(kMaxLoads) + " 個 まで です\r\r追加できません",
                               svc::kOkOnly | svc::kExclamation, "txtInp_E_KeyPress");
        if (magnitude) form.setFocus(*magnitude);
        return;
    }
    // Loads start at row 1; row 0 is not a typed load, and the printed load table takes the range
    // of the self weight from it.
    const int row = ++fw::Ei_MAX;
    fw::E_(row, 0) = Load_Typ;
    for (int j = 1; j <= 3; ++j) {
        pm::Control* box = form.find(names::txtInp_E, j);
        fw::E_(row, j) = fw::boxValue(box);
        if (box) box->setText("");
    }
    // Listing sorts the table, so `row` may no longer be the new load after this call.
    listLoads();
    if (pm::Control* calc = form.find(names::cmdCalc)) calc->setVisible(true);
    if (magnitude) form.setFocus(*magnitude);
}

}  // namespace section_selection
