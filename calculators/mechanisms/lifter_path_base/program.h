#pragma once
#include "lifter_path_window/lifter_path_window.h"

// lifter_path_base: the variant of the shared search window it is built with.
namespace lifter_path_base {

inline const lifter_path_window::Variant& program() { return lifter_path_window::baseVariant(); }

}  // namespace lifter_path_base
