#pragma once
#include <string_view>

#include "fw/variant.h"

namespace fw {

// What a program tells start-up about itself: its name (as its executable
// is named) and its framework variant. Each program declares one, in its
// own folder, and uses it wherever it names itself.
struct Program {
    std::string_view name;
    Variant variant = kStandardVariant;
};

}  // namespace fw
