#pragma once

#include <string>

#include "fw/messages.h"
#include "fw/number_text.h"
#include "svc/services.h"

namespace graphs::detail {

// A value a logarithmic scale places must be positive: otherwise the
// program ends after naming it (NAME <= 0   NAME = value) under TITLE.
inline void requirePositive(const char* name, float v, const char* title) {
    if (v <= 0)
        fw::endAfterMessage(std::string(name) + " <= 0   " + name + " = " + fw::NumText(v), svc::kOkOnly, title);
}

}  // namespace graphs::detail
