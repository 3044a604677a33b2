#pragma once
#include "fw/header_box.h"

// The header box lives in the framework; the viewers name it as their own.
namespace catalog_viewer {

using fw::drawHeaderBox;
using fw::writeGroupCaptions;
using fw::kGreyRule;

}  // namespace catalog_viewer
