/*
 * Checks the dimension boxes for section options 12 to 15 and turns their values into a section.
 * Enter tests a box for a positive finite number, asks about values outside its limits, checks the
 * pipe wall, then moves to another box or calls Calc. The functions share one table of boxes and
 * mostly address it by position, so its row order is tied to the option lists, the jumps after
 * Enter and the help keys.
 */
#include <array>
#include <cmath>

#include "family_window_internal.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "pm/page.h"

namespace section_selection::family_window {
namespace {

// clang-format off
const std::array<SpecifiedBox, 8> kBoxes{{
    {"txtFB",   "txmFB",   1,  11, 3,  50},
    {"txtFB",   "txmFB",   2,  12, 30, 300},
    {"txtMaru", "txmMaru", -1, 21, 10, 100},
    {"txtPipe", "txmPipe", 1,  31, 3,  200},
    {"txtPipe", "txmPipe", 2,  32, 3,  50},
    {"txtIZ",   "txmIZ",   1,  41, 1,  5000},
    {"txtIZ",   "txmIZ",   2,  42, 1,  5000},
    {"txtIZ",   "txmIZ",   3,  43, 1,  5000},
}};
// clang-format on

const SpecifiedBox& box(int k) { return kBoxes[static_cast<std::size_t>(k)]; }

float valueOf(const SpecifiedBox& b) { return boxValue(b.box, b.index); }

void captionStyle(const SpecifiedBox& b, bool focused) {
    if (pm::Control* caption = form().find(b.caption, b.index)) {
        caption->setFontBold(focused);
        if (design().resetForgetsChoices) caption->setForeColor(fw::Color_N(focused ? 3 : 9));
    }
}

// What follows an accepted box: the next empty box of its section, or the
// check.
void nextAfter(const SpecifiedBox& b) {
    // These numbers are positions in kBoxes, not slots: after slot 41 the test looks at rows 6 and
    // 7, the other two txtIZ boxes.
    auto emptyBox = [](int k) { return boxEmpty(box(k).box, box(k).index); };
    switch (b.slot) {
        case 11:
            // With thickOnlyToHeight the focus goes on to the second box even if it is already
            // filled, so Enter here does not reach Calc.
            if (design().thickOnlyToHeight || emptyBox(1)) return focus("txtFB", 2);
            break;
        case 31:
            if (emptyBox(4)) return focus("txtPipe", 2);
            break;
        case 41:
            if (emptyBox(6) || emptyBox(7)) return focus("txtIZ", 2);
            break;
        case 42:
            if (emptyBox(5) || emptyBox(7)) return focus("txtIZ", 3);
            break;
        default: break;
    }
    Calc();
}

}  // namespace

const SpecifiedBox* specifiedBox(std::string_view name, int index) {
    for (const SpecifiedBox& b : kBoxes)
        if (b.box == name && b.index == index) return &b;
    return nullptr;
}

std::vector<const SpecifiedBox*> boxesOf(int option) {
    switch (option) {
        case 12: return {&box(0), &box(1)};
        case 13: return {&box(2)};
        case 14: return {&box(3), &box(4)};
        case 15: return {&box(5), &box(6), &box(7)};
        default: return {};
    }
}

const SpecifiedBox* firstMissingBox(int option) {
    for (const SpecifiedBox* b : boxesOf(option))
        if (!(valueOf(*b) > 0)) return b;
    return nullptr;
}

bool refusePipeWall() {
    const float D = valueOf(box(3)), T = valueOf(box(4));
    // With one of the two values still missing there is nothing to compare, so the first pipe box
    // entered is not refused here.
    if (!(D > 0 && T > 0) || !pipeWallTooThick(D, T)) return false;
    // sectionFromBoxes can get here without an Enter having set these names, so they are set
    // again. Index 2 then points at the wall thickness, even if the diameter was typed last.
    fw::Obj_Txm = "txmPipe";
    fw::Obj_Txt = "txtPipe";
    fw::Msg_Prompt = "丸 ﾊﾟｲﾌﾟ の 肉厚 T =" + fw::NumTextSigned(T) + " が 外径 Do の 1/2 以上 です";
    fw::Inp_NG(2, T);
    return true;
}

std::optional<SpecifiedSection> sectionFromBoxes(int option) {
    if (option == 14 && refusePipeWall()) return std::nullopt;
    SpecifiedInputs in;
    switch (option) {
        case 12: in.T = valueOf(box(0)), in.H = valueOf(box(1)); break;
        case 13: in.D = valueOf(box(2)); break;
        case 14: in.D = valueOf(box(3)), in.T = valueOf(box(4)); break;
        // Option 15 is handled by the default. The cast below needs the SpecifiedShape values to
        // equal the option numbers.
        default: in.Ix = valueOf(box(5)), in.Zx = valueOf(box(6)), in.Ww = valueOf(box(7)); break;
    }
    return specifiedSection(static_cast<SpecifiedShape>(option), in, design().roundBarTitle);
}

void specifiedGotFocus(std::string_view name, int index) {
    const SpecifiedBox* b = specifiedBox(name, index);
    if (!b) return;
    // One key per row of kBoxes, in the same order; a row added there needs its key here.
    static const char* const keys[] = {"FB_", "FB_", "txtMaru", "Pipe", "Pipe", "IZ_", "IZ_", "IZ_"};
    // The subtraction gives the row number only because specifiedBox returns a pointer into kBoxes
    // itself.
    const auto k = static_cast<std::size_t>(b - kBoxes.data());
    Sousa(b->index > 0 ? keys[k] + fw::NumText(b->index) : std::string(keys[k]));
    captionStyle(*b, true);
    if (pm::Control* c = form().find(b->box, b->index)) {
        c->setForeColor(fw::Color_N(3));
        c->setBackColor(fw::Color_N(4));
    }
}

void specifiedLostFocus(std::string_view name, int index) {
    const SpecifiedBox* b = specifiedBox(name, index);
    if (!b) return;
    show(names::fraRef, -1, false);
    captionStyle(*b, false);
    if (pm::Control* c = form().find(b->box, b->index)) {
        c->setForeColor(fw::Color_N(9));
        c->setBackColor(fw::Color_N(0));
    }
}

void specifiedEnter(std::string_view name, int index) {
    const SpecifiedBox* b = specifiedBox(name, index);
    pm::Control* c = b ? form().find(b->box, b->index) : nullptr;
    if (!c) return;
    fw::Obj_Txm = std::string(b->caption);
    fw::Obj_Txt = std::string(b->box);
    // In this mode the text is replaced before it is read, so the checks below judge the value
    // from Inp_E_Def.
    if (fw::AN_Mode == -1) c->setText(fw::NumText(fw::Inp_E_Def(b->slot)));
    const float v = valueOf(*b);
    // Infinity passes the first test, hence the second one.
    if (!(v > 0) || !std::isfinite(v)) {
        fw::Msg_Prompt = fw::typedValuePrompt(b->index);
        fw::Inp_NG(b->index, v);
        return;
    }
    // The limits themselves are accepted: 50 in a box of 3 to 50 raises no question, 51 does.
    if ((v < b->low || v > b->high) && !fw::confirmUnusual(b->index, v)) return;
    if ((b->slot == 31 || b->slot == 32) && refusePipeWall()) return;
    nextAfter(*b);
}

}  // namespace section_selection::family_window
