/*
 * Holds which of two program variants is in use, with the survey variant standing in until one is
 * chosen.
 */
#include "bent_search_window/bent_search_window.h"
#include "fw/variant.h"

namespace bent_search_window {

namespace {
const Variant* chosen = nullptr;
}

const Variant& surveyVariant() {
    static const Variant v{.program = {"lifter_path_survey", fw::kStandardVariant}};
    return v;
}

const Variant& baseVariant() {
    static const Variant v{
        .program = {"lifter_path_base", fw::kStandardVariant}, .strokeDefault = true, .cutRangeText = true};
    return v;
}

// Only the address is kept, so v must outlive later variant() calls.
void useVariant(const Variant& v) { chosen = &v; }
const Variant& variant() { return chosen ? *chosen : surveyVariant(); }

}  // namespace bent_search_window
