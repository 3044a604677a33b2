/*
 * Handles the input rows: focus colours and default hints, the Enter key, filling in defaults, and
 * the questions and refusals for typed values. wireInputRows connects a window's boxes to these
 * steps. The caller's Enter handler is expected to begin with beginRowEntry, which sets Obj_Txm
 * and Obj_Txt; the messages find the row's caption and box through these two. The txtInp_E boxes
 * have their own handlers, and INP_Sort_Show sorts the x and y pairs of the main window.
 */
#include "fw/input_rows.h"

#include <algorithm>
#include <cmath>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/number_text.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"
#include "pm/page.h"
#include "refusal.h"
#include "resets/registry.h"
#include "svc/services.h"
#include "string_pieces.h"

namespace fw {

// Told which txtInp_E row gains the focus; may be left empty.
std::function<void(const std::string& step)> Sousa_Hook;
// Runs at the start of Inp_E_Reset, before the boxes are emptied, so it can still read them.
std::function<void()> INP_Sort_Show_Hook;

namespace {

constexpr pm::Colour kFocusBack = 0xFFFFC0;

using pieces::trimmed;

void showDefaultHint(const Table1<float>& defaults, int i) {
    if (!defaults.contains(i)) return;
    if (pm::Control* hint = Ctl(names::lblSousa, 3)) {
        hint->setText(defaultHint(defaults(i)));
        keepGuideInsidePage(*hint);
        hint->setVisible(true);
    }
}

void setBack(pm::Control* c, pm::Colour colour) {
    if (c) c->setBackColor(colour);
}

void hideReference(pm::Page* page) {
    if (pm::Control* ref = CtlOn(page, names::fraRef)) ref->setVisible(false);
}

void focusTo(pm::Control* c) {
    if (c) c->page().setFocus(*c);
}

bool isEmpty(const pm::Control& box, EmptyBox empty) {
    return empty == EmptyBox::Blank ? trimmed(box.text()).empty() : box.text().empty();
}

// Depends on the Obj_Txm last set; a missing caption gives an empty text, so the messages still
// work.
std::string captionOf(int i) {
    pm::Control* caption = Ctl(Obj_Txm, i);
    return caption ? caption->text() : std::string();
}

}  // namespace

std::string defaultHint(float def) {
    return "数値を入れずに Enter を ｸﾘｯｸ すると  " + NumText(def) + "  が ｲﾝﾌﾟｯﾄ されます";
}

// Offers the default either for all rows, when AN_Mode is not 0, or for this row alone through its
// flag.
void Inp_GotFocus(int i) {
    setBack(Ctl(names::txtInp, i), Color_N(4));
    const bool flagged = Inp_Def_Flag.contains(i) && Inp_Def_Flag(i) == -1;
    if (AN_Mode != 0 || flagged) showDefaultHint(Inp_Def, i);
}

// The guide lines are emptied, not hidden; label 3 may hold the default hint of the row being
// left.
void Inp_LostFocus(int i) {
    for (int k = 3; k <= 6; ++k)
        if (pm::Control* guide = Ctl(names::lblSousa, k)) guide->setText("");
    setBack(Ctl(names::txtInp, i), Color_N(0));
    hideReference(PubObj);
}

void Inp_E_GotFocus(int i) {
    if (AN_Mode != 0) showDefaultHint(Inp_E_Def, i);
    setBack(Ctl(names::txtInp_E, i), Color_N(4));
}

void Inp_E_LostFocus(int i) {
    setBack(Ctl(names::txtInp_E, i), Color_N(0));
    hideReference(PubObj);
}

// Sets the row count as well as the flags. The values in Inp_Def are not touched.
void rowsWithDefaults(int rows) {
    nInp = static_cast<int16_t>(rows);
    for (int i = 1; i <= rows; ++i) Inp_Def_Flag(i) = -1;
}

void wireInputRows(pm::Page& window, InputRowEvents events) {
    pm::Page* page = &window;
    window.on(pm::Event::GotFocus, names::txtInp, [sousa = events.sousa](int i) {
        // The caller's guide comes first. It rewrites label 3, so the default hint has to be put
        // there after it.
        if (sousa) sousa("txtInp" + fw::NumText(i));
        Inp_GotFocus(i);
    });
    window.on(pm::Event::LostFocus, names::txtInp, [page, hide = events.leaveHidesReference](int i) {
        // Inp_LostFocus hides the reference on PubObj, which need not be this window.
        if (hide) hideReference(page);
        Inp_LostFocus(i);
    });
    if (!events.enter) return;
    pm::Page::KeyHandler onEnter =
        events.enterAsCommand ? enterRunsOnWindow(window, events.enter) : [enter = events.enter](int i, int& key) {
            if (key != pm::kKeyEnter) return;
            // Clears the key so that nothing after this handler acts on the same Enter.
            key = 0;
            enter(i);
        };
    window.onKey(names::txtInp,
                 [onEnter = std::move(onEnter), hidesGuide = events.firstRowKeyHidesGuide](int i, int& key) {
                     // Applies to any key typed in row 1, before the Enter handling gets its turn.
                     if (hidesGuide && i == 1) Sousa_Hide_5();
                     onEnter(i, key);
                 });
}

float rowValue(pm::Page& window, int i) { return boxValue(window, names::txtInp, i); }

void writeDefaults(pm::Page& window, int rows, BoxText form) {
    for (int i = 1; i <= rows; ++i) {
        pm::Control* box = window.find(names::txtInp, i);
        if (!box || !Inp_Def.contains(i)) continue;
        box->setText(form == BoxText::Keta8 ? Str_Keta8(Inp_Def(i)) : NumText(Inp_Def(i)));
    }
}

// First step after Enter in a row. An empty box receives its default as text, so the code that
// follows reads it like a typed value. Here AN_Mode must be exactly -1 to offer all defaults,
// while Inp_GotFocus accepts any value but 0.
void beginRowEntry(pm::Control& box, int i, EmptyBox empty) {
    Obj_Txm = names::txmInp;
    Obj_Txt = names::txtInp;
    Sousa_Hide_5();
    box.setBackColor(Color_N(0));
    const bool offered = AN_Mode == -1 || (Inp_Def_Flag.contains(i) && Inp_Def_Flag(i) == -1);
    if (isEmpty(box, empty) && offered && Inp_Def.contains(i)) box.setText(NumText(Inp_Def(i)));
}

namespace {

// True means a row was lacking and now has the focus, so the caller should not go on to calculate.
// Rows without a box are passed over.
template <class Lacking>
bool focusFirstRowLacking(pm::Page& window, int rows, Lacking lacking) {
    for (int i = 1; i <= rows; ++i) {
        pm::Control* box = window.find(names::txtInp, i);
        if (!box) continue;
        if (lacking(*box)) {
            window.setFocus(*box);
            return true;
        }
    }
    return false;
}

}  // namespace

bool focusFirstEmptyRow(pm::Page& window, int rows, EmptyBox empty) {
    return focusFirstRowLacking(window, rows, [empty](const pm::Control& box) { return isEmpty(box, empty); });
}

bool focusFirstRowWithoutPositiveValue(pm::Page& window, int rows) {
    return focusFirstRowLacking(window, rows, [](const pm::Control& box) {
        const float v = CSng(Val(box.text()));
        // Written as !(v > 0) so that NaN counts as lacking too.
        return !(v > 0) || std::isinf(v);
    });
}

// Asks whether an unusual value is meant. Cancel puts the focus back in the box; the answer stays
// in Ans_OK for the caller.
void Inp_Chk_OK(int i, float v) {
    Msg_Prompt = captionOf(i) + " = " + NumText(v) + " でも  OK ?";
    const int answer = svc::services().msgBox(Msg_Prompt, svc::kOkCancel | svc::kExclamation, "txtInp_KeyPress");
    Ans_OK = static_cast<int16_t>(answer);
    if (answer == svc::kAnswerCancel) focusTo(Ctl(Obj_Txt, i));
}

bool confirmUnusual(int i, float v) {
    Inp_Chk_OK(i, v);
    // 1 is the answer of the OK button in a Windows message box.
    return Ans_OK == 1;
}

std::string typedValuePrompt(int i) {
    pm::Control* box = Ctl(Obj_Txt, i);
    return captionOf(i) + " =  " + trimmed(box ? box->text() : std::string()) + "  です";
}

// Shows the reason in Msg_Prompt, which has to be set beforehand. The colour comes last, so it
// stands over whatever the focus handlers painted.
void refuseInBox(pm::Control* box, bool empty) {
    svc::services().msgBox(Msg_Prompt + "\r\r適正値を入力して下さい", svc::kOkOnly | svc::kExclamation, "Sub Inp_NG");
    if (box && empty) box->setText("");
    focusTo(box);
    setBack(box, kFocusBack);
}

void Inp_NG(int i, float v) {
    // A positive value is refused for a reason only the caller knows: its
    // words are already in Msg_Prompt.
    if (v == 0) {
        Msg_Prompt = captionOf(i) + " = 0 です";
    } else if (!(v > 0)) {
        // Reached by negative values and NaN. The box's own text is quoted, since v may no longer
        // show what was typed.
        Msg_Prompt = typedValuePrompt(i);
    }
    // A value single precision cannot hold shows as "1.#INF" (or "-1.#IND"),
    // which would read back as 1: the box is emptied instead, so the row is
    // asked for again.
    refuseInBox(Ctl(Obj_Txt, i), !std::isfinite(v));
}

// Gives Inp_NG the words it lacks for a positive value. For 0 it still puts its own "= 0" text in
// their place.
void refuseAsTyped(int i, float v) {
    Msg_Prompt = typedValuePrompt(i);
    Inp_NG(i, v);
}

// Marks the caption of the current row in bold and resets the others here, so a row left without a
// LostFocus event does not stay bold.
void txtInp_E_GotFocus(pm::Page& form1, int i) {
    if (Sousa_Hook) Sousa_Hook("Inp_E" + NumTextSigned(static_cast<int16_t>(i)));
    for (int k = 1; k <= nInp_E; ++k) {
        if (k == i) continue;
        if (pm::Control* caption = form1.find(names::txmInp_E, k)) {
            caption->setFontBold(false);
            caption->setForeColor(Color_N(3));
        }
    }
    if (pm::Control* caption = form1.find(names::txmInp_E, i)) {
        caption->setFontBold(true);
        caption->setForeColor(Color_N(3));
    }
    setBack(form1.find(names::txtInp_E, i), Color_N(4));
}

void txtInp_E_LostFocus(pm::Page& form1, int i) {
    hideReference(&form1);
    if (pm::Control* caption = form1.find(names::txmInp_E, i)) caption->setFontBold(false);
    setBack(form1.find(names::txtInp_E, i), Color_N(0));
}

void Wire_txtInp_E(pm::Page& form1) {
    pm::Page* page = &form1;
    form1.on(pm::Event::GotFocus, names::txtInp_E, [page](int i) { txtInp_E_GotFocus(*page, i); });
    form1.on(pm::Event::LostFocus, names::txtInp_E, [page](int i) { txtInp_E_LostFocus(*page, i); });
}

// Starts the txtInp_E entry afresh: the hook runs even when there is no main window, then the
// frame is shown, the boxes are blanked and row 1 gets the focus.
void Inp_E_Reset() {
    if (INP_Sort_Show_Hook) INP_Sort_Show_Hook();
    pm::Page* form1 = MainForm;
    if (!form1) return;
    if (pm::Control* use = form1->find(names::lblUse)) use->setVisible(false);
    if (pm::Control* frame = form1->find(names::fraInp_E)) frame->setVisible(true);
    for (int k = 1; k <= nInp_E; ++k)
        if (pm::Control* box = form1->find(names::txtInp_E, k)) box->setText("");
    focusTo(form1->find(names::txtInp_E, 1));
}

// Reads the pairs into columns 1 and 2 of E_, sorts them there and writes them back, replacing
// what those rows held. The count is cut to the rows E_ has, and a count of 0 or less changes
// nothing.
void INP_Sort_Show(int count) {
    pm::Page* form1 = MainForm;
    if (!form1 || count <= 0) return;
    count = std::min(count, E_.lastRow());
    form1->cls();
    // Through boxValue: a value single precision cannot hold is refused.
    auto read = [form1](ControlName name, int k) { return boxValue(form1->find(name, k)); };
    // All rows are read before the sort, and the boxes are rewritten only after it, so no box is
    // overwritten before its value is in E_.
    for (int k = 1; k <= count; ++k) {
        E_(k, 1) = read(names::txtINPx, k);
        E_(k, 2) = read(names::txtINPy, k);
    }
    Sort_E(1, count, 2, 1);
    // Both values in full: cutting the Y text at a fixed column lost the
    // sign and leading digits of long values.
    for (int k = 1; k <= count; ++k) {
        if (pm::Control* x = form1->find(names::txtINPx, k)) x->setText(Str_Keta8(E_(k, 1)));
        if (pm::Control* y = form1->find(names::txtINPy, k)) y->setText(Str_Keta8(E_(k, 2)));
    }
}

namespace {
// Part of the framework state that resetState brings back.
RESETS_ENTRY("framework", resets::Layer::Framework, &resetState);
}  // namespace

}  // namespace fw
