// The platform's two-page fixture driven through the whole contract by a
// replay script while the Qt windows mirror it: at every saved point each
// window is read back from its widgets and must show what the model holds.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <filesystem>

#include "platform_fixture.h"
#include "qt_test_app.h"
#include "svc/headless.h"
#include "svc/replay.h"
#include "window_manager.h"
#include "window_readback.h"

namespace {

int compared = 0;

// Every shown control of the page against its widget.
void expectWindowMirrors(qtfront::WindowManager& windows, pm::Page& page) {
    qtfront::PageWindow* window = windows.windowOf(page);
    ASSERT_NE(window, nullptr) << page.name();
    EXPECT_EQ(window->isVisible(), page.visible()) << page.name();
    qt_test::expectWindowMirrors(*window, page);
    ++compared;
}

}  // namespace

TEST(ContractReplay, WindowsMirrorThePagesThroughTheWholeScript) {
    qt_test::ensureApp();
    svc::ScopedHeadless h;
    pm::Page& main = platform_fixture::mainPage();
    pm::Page& second = platform_fixture::secondPage();
    qtfront::WindowManager windows;

    svc::ReplayOutputs outputs;
    outputs.savePng = [&](pm::Page& page, const std::string&) {
        expectWindowMirrors(windows, page);
        if (&page == &main && second.loaded()) expectWindowMirrors(windows, second);
        return true;
    };
    const auto out = std::filesystem::temp_directory_path() / ("contract-replay-" + std::to_string(getpid()));
    svc::ReplayRunner runner(*h, svc::parseScript(R"(click Form1 optWait(2)
click Form1 chkGrid
scroll Form1 vscT_Wait down
type Form1 txtInp(1) 12{Enter}
save Form1 inputs
answer Cancel x1 cmdLoop
click Form1 cmdLoop
at-wait 2 click Form1 mnuMain(1)
at-wait 3 save Form1 inside-a-wait
save Form1 after-loop
click Form1 cmdForm2
save Form2
click Form2 mnuBack(0)
wait 3
save Form1 ticks
click Form1 cmdNested
at-wait 1 click Form1 mnuMain(2)
)"),
                             out.string(), outputs);
    EXPECT_EQ(runner.run([&] { main.load(); }), 0);
    EXPECT_EQ(compared, 6);  // six saves, the last at the program end
    std::filesystem::remove_all(out);
}
