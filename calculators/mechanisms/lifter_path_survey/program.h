#pragma once
#include "lifter_path_window/lifter_path_window.h"

// lifter_path_survey: the variant of the shared search window it is built with.
namespace lifter_path_survey {

inline const lifter_path_window::Variant& program() { return lifter_path_window::surveyVariant(); }

}  // namespace lifter_path_survey
