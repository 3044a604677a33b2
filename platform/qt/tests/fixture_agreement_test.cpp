// The framework's main-window fixture driven twice, once through the model's
// user actions (headless) and once through the Qt widgets: the pages must end
// up identical, and every widget must show what its control holds.
#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "window_readback.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "fixture_page.h"
#include "page_window.h"
#include "painter.h"
#include "pm/dump.h"
#include "pm/user_input.h"
#include "resets/registry.h"
#include "svc/headless.h"

namespace {

class FixtureAgreement : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qt_test::ensureApp(); }
    void SetUp() override { fixture::Form1.load(); }
    // A second run of the program within a test: every module's state
    // reset as between tests, this test's services kept.
    void restart() {
        resets::runAll();
        svc::install(&*headless);
        fixture::Form1.load();
    }
    pm::Control& ctl(const char* name, int index = -1) { return *fixture::Form1.find(name, index); }

    svc::ScopedHeadless headless;
};

}  // namespace

TEST_F(FixtureAgreement, WidgetsAndModelGiveTheSamePage) {
    pm::user::type(ctl("txtInp", 1), "250");
    pm::user::key(ctl("txtInp", 1), pm::kKeyEnter);
    pm::user::key(ctl("txtInp", 2), pm::kKeyEnter);
    pm::user::click(ctl("cmdCalc"));
    const std::string viaModel = pm::dump(fixture::Form1);
    ASSERT_NE(viaModel.find("250"), std::string::npos) << viaModel;

    restart();
    qtfront::PageWindow window(fixture::Form1);
    auto* box = qobject_cast<QLineEdit*>(window.widgetOf(ctl("txtInp", 1)));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, "250");
    QTest::keyClick(box, Qt::Key_Return);
    auto* second = qobject_cast<QLineEdit*>(window.widgetOf(ctl("txtInp", 2)));
    ASSERT_NE(second, nullptr);
    QTest::keyClick(second, Qt::Key_Return);
    auto* calc = qobject_cast<QPushButton*>(window.widgetOf(ctl("cmdCalc")));
    ASSERT_NE(calc, nullptr);
    QTest::mouseClick(calc, Qt::LeftButton);
    EXPECT_EQ(pm::dump(fixture::Form1), viaModel);

    // Read back from the widgets: every control shows what the model holds.
    qt_test::expectWindowMirrors(window, fixture::Form1);
}
