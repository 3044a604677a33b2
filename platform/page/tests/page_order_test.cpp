// The program's page list follows the order pages are first loaded in, not
// the order their objects were made (which for pages of several sources is
// the link order).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pm/page.h"

namespace page_order_test {
namespace {

// The names of the listed pages among NAMES, in list order.
std::vector<std::string> listed(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const pm::Page* p : pm::Pages::all())
        for (const auto& n : names)
            if (p->name() == n) out.push_back(n);
    return out;
}

TEST(PageOrder, FirstLoadSetsThePlaceThenCreation) {
    const std::vector<std::string> names{"OrderData", "OrderChart", "OrderMain", "OrderUnused"};
    // Made as a unity unit might join their sources: the main window last.
    pm::Page data("OrderData"), chart("OrderChart"), main("OrderMain"), unused("OrderUnused");
    EXPECT_EQ(listed(names), names);

    main.show();
    chart.load();
    data.load();
    EXPECT_EQ(listed(names), (std::vector<std::string>{"OrderMain", "OrderChart", "OrderData", "OrderUnused"}));

    // Unloading and loading again keeps the place of the first load.
    main.unload();
    chart.unload();
    chart.load();
    main.show();
    EXPECT_EQ(listed(names), (std::vector<std::string>{"OrderMain", "OrderChart", "OrderData", "OrderUnused"}));
}

TEST(PageOrder, ARemovedPageLeavesTheOrderOfTheOthers) {
    const std::vector<std::string> names{"GoneFirst", "StaySecond", "StayThird"};
    pm::Page second("StaySecond"), third("StayThird");
    {
        pm::Page first("GoneFirst");
        first.load();
        second.load();
    }
    third.load();
    EXPECT_EQ(listed(names), (std::vector<std::string>{"StaySecond", "StayThird"}));
}

}  // namespace
}  // namespace page_order_test
