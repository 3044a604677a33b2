#include <gtest/gtest.h>

#include <string>

#include "bent_search_window/bent_search_window.h"
#include "fw/number_text.h"
#include "program.h"
#include "window_fixture.h"

namespace {

using namespace bent_search_window;

// Enter in an empty box, in both programs built from the window: what the
// box then holds and where the focus goes.
class EmptyEnter : public WindowFixture {
protected:
    EmptyEnter() : WindowFixture(Form1) {}
    void start(const Variant& v) {
        useVariant(v);
        Form1.show();
    }
    void TearDown() override { useVariant(surveyVariant()); }
    void SetUp() override {}
    // Enter in a box as it stands.
    void key_in(std::string_view name, int index) { pm::user::key(ctl(name, index), pm::kKeyEnter); }
};

TEST_F(EmptyEnter, SurveyTakesRangeDefaultsOnly) {
    start(surveyVariant());
    EXPECT_EQ(guidance(3, 3)[0], "");  // no stroke default to offer
    key_in("txtSt", 1);
    EXPECT_EQ(ctl("txtSt", 1).text(), "");
    key_in("txtInp", 5);
    EXPECT_EQ(ctl("txtInp", 5).text(), fw::Str_Keta8(1.8f));
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
}

TEST_F(EmptyEnter, BaseTakesStrokeAndLinkAngleDefaults) {
    start(lifter_path_base::program());
    EXPECT_EQ(guidance(3, 3)[0], "数値を入れずに Enter を ｸﾘｯｸ すると 1500 が 入力 されます");
    key_in("txtSt", 1);
    EXPECT_EQ(ctl("txtSt", 1).text(), "1500");
    ctl("txtSt", 2).setText("");
    key_in("txtSt", 2);
    EXPECT_EQ(ctl("txtSt", 2).text(), "15");
    key_in("txtInp", 5);
    EXPECT_EQ(ctl("txtInp", 5).text(), fw::Str_Keta8(1.8f).substr(4, 12));
}

}  // namespace
