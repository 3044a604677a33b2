#pragma once
#include "fw/program.h"

// feed_spindle_transfer: its name, as the executable is named, and its
// framework variant (the older edition with the older table printers, the
// caption with the name first).
namespace feed_spindle_transfer {

inline constexpr fw::Program kProgram{
    "feed_spindle_transfer", fw::variantWith(fw::preset::olderEditionWithOlderPrinters, fw::preset::nameFirstCaption)};

}  // namespace feed_spindle_transfer
