#pragma once
#include "fw/program.h"

// cogwheel_catalog_view: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace cogwheel_catalog_view {

inline constexpr fw::Program kProgram{"cogwheel_catalog_view", fw::kStandardVariant};

}  // namespace cogwheel_catalog_view
