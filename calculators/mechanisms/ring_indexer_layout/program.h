#pragma once
#include "fw/program.h"

// ring_indexer_layout: its name, as the executable is named, and its
// framework variant (the caption with four blanks, no program date, a pen
// that keeps the page's fore colour).
namespace ring_indexer_layout {

inline constexpr fw::Program kProgram{
    "ring_indexer_layout",
    fw::variantWith(fw::preset::fourBlankCaption, fw::preset::noFileDate, fw::preset::penKeepsForeColor)};

}  // namespace ring_indexer_layout
