/*
 * Builds the size label of a catalog row: the code picks column 1 alone, with " (A)", with column
 * 3, or with columns 2 and 3, joined by "*".
 */
#include "section_selection/size_text.h"

#include "fw/number_text.h"

namespace section_selection {

std::string sizeText(int code, const catalogs::CatalogTable& T, int r) {
    const std::string first = fw::NumText(T(r, 1));
    switch (code) {
        case 6: return first;
        case 7:
        case 8:
        case 9: return first + " (A)";
        case 1:
        case 2:
        case 10: return first + "*" + fw::NumText(T(r, 3));
        default: return first + "*" + fw::NumText(T(r, 2)) + "*" + fw::NumText(T(r, 3));
    }
}

}  // namespace section_selection
