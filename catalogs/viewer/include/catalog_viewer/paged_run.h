#pragma once
#include "fw/paged_run.h"

// The paged run lives in the framework; the viewers name it as their own.
namespace catalog_viewer {

using fw::runPages;

}  // namespace catalog_viewer
