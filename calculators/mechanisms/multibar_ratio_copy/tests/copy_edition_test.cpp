// The second build of the ratio study: its name, the header box over the
// current values and the column headers moved right; the study itself is
// the first build's.
#include <gtest/gtest.h>

#include "fw/state.h"
#include "multibar_windows/ratio_study.h"
#include "program.h"
#include "window_fixture.h"

namespace {

using namespace multibar_ratio;

class CopyWindow : public WindowFixture {
protected:
    CopyWindow() : WindowFixture((useEdition(multibar_ratio_copy::kEdition), Form1)) {}
};

TEST_F(CopyWindow, ItsOwnNameAndHeader) {
    EXPECT_EQ(fw::Pro_Name, "multibar_ratio_copy");
    EXPECT_NE(Form1.caption().find("multibar_ratio_copy の Form1"), std::string::npos);
    EXPECT_EQ(ctl("lblNow").text(), "今の条件");
    EXPECT_TRUE(ctl("lblNow").visible());
    EXPECT_DOUBLE_EQ(ctl("lblColumn", 1).left(), 35.2 + 4 + 1);
    menu(3);
    for (int t = 0; t < 9; ++t) ctl("txtInp", 3 + 3 * t).setText("0.001");
    ctl("txtStep").setText("20");
    click("cmdCalc");
    EXPECT_EQ(Positions_Drawn, 21);
}

}  // namespace

namespace {

// A length beyond single precision is refused and leaves its row empty: the
// study then asks for the row instead of sweeping an endless span (it never
// ended before).
TEST_F(CopyWindow, ALengthBeyondSinglePrecisionLeavesItsRowEmpty) {
    menu(3);
    enter("txtInp", 3, "1e50");
    EXPECT_EQ(ctl("txtInp", 3).text(), "");
    ASSERT_FALSE(prompts().empty());
    EXPECT_NE(prompts().back().find("適正値を入力して下さい"), std::string::npos);
    const std::size_t shown = prompts().size();
    click("cmdCalc");
    EXPECT_GT(prompts().size(), shown);  // asked for the missing dimension
}

}  // namespace
