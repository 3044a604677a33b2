/*
 * Runs the loader, then expects 21 in Angle_'s count cell.
 */
#include <gtest/gtest.h>
#include "catalogs/steel_catalog.h"
TEST(Smoke, Loads) { catalogs::Katakou_Data(); EXPECT_EQ(catalogs::Angle_(0,0), 21); }
