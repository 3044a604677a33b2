// How the section lists write a catalog row's size, family by family.
#include "section_selection/size_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    int code;
    float first, second, third;
    const char* expected;
};

// clang-format off
const Case kCases[] = {
    {6,  25,  0,   0,   "25"},          // round bar: the diameter alone
    {1,  50,  6,   6,   "50*6"},        // flat bar: width * thickness
    {2,  65,  65,  6,   "65*6"},        // angle: leg * thickness
    {10, 100, 100, 3.2, "100*3.2"},     // square pipe: side * wall
    {3,  125, 65,  6,   "125*65*6"},    // channel
    {4,  100, 50,  2.3, "100*50*2.3"},  // light-gauge channel
    {5,  150, 75,  5,   "150*75*5"},    // H-section
    {11, 100, 50,  4.5, "100*50*4.5"},  // rectangular pipe
    {7,  25,  34,  3.2, "25 (A)"},      // SGP: the nominal size
    {8,  6,   10.5, 2.4, "6 (A)"},      // Sch 80
    {9,  15,  21.7, 4.7, "15 (A)"},     // Sch 160
};
// clang-format on

TEST(SizeText, EachFamilyJoinsItsOwnDimensions) {
    catalogs::CatalogTable T("sizes", 2, 4);
    for (const Case& c : kCases) {
        T(1, 1) = c.first;
        T(1, 2) = c.second;
        T(1, 3) = c.third;
        EXPECT_EQ(section_selection::sizeText(c.code, T, 1), c.expected) << "code " << c.code;
    }
}

}  // namespace
