#include "fw/typed_numbers.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "pm/event_ended.h"
#include "pm/page.h"
#include "refusal.h"

namespace fw {

std::optional<float> singleValue(std::string_view text) {
    const std::optional<double> v = ValInRange(text);
    if (!v || std::fabs(*v) > FLT_MAX) return std::nullopt;
    const float single = static_cast<float>(*v);
    // A subnormal single keeps a few bits at most, and its reciprocal or
    // square is beyond the range: refused like a number that would become 0.
    if (*v != 0 && std::fabs(single) < FLT_MIN) return std::nullopt;
    return single;
}

namespace {

// "caption =  typed  です" (the caption of a value box txtX(i) being
// txmX(i) on its page), then the refusal with the box emptied.
void refuseUnfit(pm::Control& box) {
    const std::string& name = box.name();
    const pm::Control* caption = name.rfind("txt", 0) == 0 ? box.page().find("txm" + name.substr(3), box.index()) : nullptr;
    Msg_Prompt = (caption ? caption->text() + " =  " : std::string()) + trimSpaces(box.text()) + "  です";
    refuseInBox(&box, true);
}

}  // namespace

void refuseUnfitEnter(pm::Control& box, int& key) {
    if (key != pm::kKeyEnter || box.kind() != pm::ControlKind::TextBox || singleValue(box.text())) return;
    key = 0;
    refuseUnfit(box);
}

float boxValue(pm::Control* box) {
    if (!box) return 0.0f;
    if (const std::optional<float> v = singleValue(box->text())) return *v;
    refuseUnfit(*box);
    throw pm::EventEnded();
}

double boxNumber(pm::Control* box) {
    boxValue(box);
    return box ? Val(box->text()) : 0.0;
}

float boxValue(pm::Page& window, std::string_view name, int index) { return boxValue(window.find(name, index)); }

}  // namespace fw
