#pragma once
#include "bent_search_window/bent_search_window.h"

// lifter_path_base: the variant of the shared search window it is built with.
namespace lifter_path_base {

inline const bent_search_window::Variant& program() { return bent_search_window::baseVariant(); }

}  // namespace lifter_path_base
