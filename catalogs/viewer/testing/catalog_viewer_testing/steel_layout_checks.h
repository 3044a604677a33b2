#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "catalog_viewer/steel_viewer.h"
#include "svc/headless.h"

// The rules every steel-section viewer's layout follows, checked against the
// steel catalog; each viewer's tests give what is its own.
namespace catalog_viewer::testing {

// The steel catalog loaded, on headless services of its own (every
// module's state is fresh at a test's start).
class SteelLayoutTest : public ::testing::Test {
protected:
    void SetUp() override;
    svc::ScopedHeadless services;
};

// What header line one of a print column shows: the catalog column it
// takes, or its own print column number. A column from catalog column 13
// is headed "13" either way; the running number has no heading.
enum class HeaderNumbers { CatalogColumns, PrintColumns };

struct SteelFamily {
    int rows;                     // catalog rows shown, over all pages
    int lastArgument;             // PrintJL_2's last argument: the print columns with column 0
    std::vector<int> firstRules;  // rows of the first page with a rule above
    HeaderNumbers headerNumbers;
};

// The layout shows its whole family (pages summing to the catalog, as its
// page lengths say), its print columns and first-page rules as given, the
// header numbers of its kind, and the unit and band of each column's symbol.
void checkSteelLayout(const SteelLayout& layout, const SteelFamily& family);

// A paged layout shows every catalog row once, in order, with its running
// number in the last column.
void checkEveryRowOnceWithItsRunningNumber(const SteelLayout& layout);

}  // namespace catalog_viewer::testing
