#pragma once
#include <string>

#include "catalogs/catalog_table.h"

namespace section_selection {

// The size of catalog row r of the family with this code as the section
// lists write it: round bars their diameter; flat bars, angles and square
// pipes the first dimension and the thickness; channels, H-sections and
// rectangular pipes three dimensions; all joined by "*" (100*50*5); the
// round-pipe series their nominal size followed by " (A)".
std::string sizeText(int code, const catalogs::CatalogTable& T, int r);

}  // namespace section_selection
