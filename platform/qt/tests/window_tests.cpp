// The desktop front end: a page window mirrors its page (read back from the
// widgets), user actions on the widgets reach the model as pm::user actions,
// and the Qt services wait, ask and end the program without leaking
// exceptions into Qt.
#include <gtest/gtest.h>

#include "qt_test_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <stdexcept>

#include "control_widgets.h"
#include "model_entry.h"
#include "page_window.h"
#include "painter.h"
#include "pm/page.h"
#include "pm/text_metrics.h"
#include "qt_services.h"

namespace {

using pm::ControlKind;
using pm::Event;

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Installs Qt services for one test and puts the previous ones back.
class ScopedQtServices {
public:
    ScopedQtServices() : previous_(svc::installed()) { svc::install(&services_); }
    ~ScopedQtServices() { svc::install(previous_); }
    qtfront::QtServices* operator->() { return &services_; }

private:
    qtfront::QtServices services_;
    svc::Services* previous_;
};

// A small page with one control of each kind the front end shows.
class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qt_test::ensureApp(); }

    void SetUp() override {
        page = std::make_unique<pm::Page>("FormW", [](pm::Page& p) { design(p); });
        page->onKey("txtIn", [this](int, int& key) {
            keys.push_back(key);
            if (key == 'x') key = 0;
        });
        page->on(Event::Click, "cmdCalc", [this](int) {
            ++calcClicks;
            if (onCalc) onCalc();
        });
        page->on(Event::Click, "mnuMain", [this](int i) { menuClicks.push_back(i); });
        page->on(Event::Timer, "Timer1", [this](int) { ++ticks; });
        page->load();
        page->setCaption("試験 ページ");
        page->show();
        window = std::make_unique<qtfront::PageWindow>(*page);
    }

    void TearDown() override {
        window.reset();
        page.reset();
    }

    static void design(pm::Page& p) {
        p.add(ControlKind::TextBox, "txtIn").move(10, 10, 30, 6);
        p.find("txtIn")->setTabIndex(0);
        auto& frame = p.add(ControlKind::Frame, "fraKind");
        frame.move(10, 20, 50, 25);
        frame.setText("種類");
        for (int i = 1; i <= 2; ++i) {
            auto& o = p.add(ControlKind::OptionButton, "optKind", i);
            o.move(2, 7 * i - 1, 40, 5);  // from the frame's top left
            o.setText(i == 1 ? "集中 負荷" : "等分布負荷");
            o.setContainer("fraKind");
            o.setTabIndex(i);
        }
        p.find("optKind", 1)->setValue(1);
        auto& check = p.add(ControlKind::CheckBox, "chkAll");
        check.move(70, 20, 30, 5);
        check.setText("全て");
        check.setTabIndex(3);
        auto& bar = p.add(ControlKind::VScrollBar, "vsbPage");
        bar.move(120, 10, 5, 40);
        bar.setMin(50);
        bar.setMax(0);
        bar.setValue(50);
        bar.setLargeChange(10);
        bar.setTabIndex(4);
        auto& button = p.add(ControlKind::CommandButton, "cmdCalc");
        button.move(70, 30, 20, 8);
        button.setText("計算");
        button.setTabIndex(5);
        auto& label = p.add(ControlKind::Label, "lblNote");
        label.move(70, 45, 10, 5);
        label.setAutoSize(true);
        label.setText("ﾒﾓ 欄");
        auto& line = p.add(ControlKind::Line, "Line0");
        line.setLine(5, 60, 100, 60);
        p.add(ControlKind::Menu, "mnuMain", 1).setText("     印刷");
        p.add(ControlKind::Menu, "mnuMain", 0).setText("(ﾒﾆｭ-ﾊﾞｰ)");
        auto& timer = p.add(ControlKind::Timer, "Timer1");
        timer.setInterval(100);
        timer.setEnabled(true);
    }

    pm::Control& ctl(const char* name, int index = -1) { return *page->find(name, index); }
    template <class W>
    W* widget(const char* name, int index = -1) {
        return qobject_cast<W*>(window->widgetOf(ctl(name, index)));
    }

    std::unique_ptr<pm::Page> page;
    std::unique_ptr<qtfront::PageWindow> window;
    std::vector<int> keys;
    std::vector<int> menuClicks;
    int calcClicks = 0, ticks = 0;
    std::function<void()> onCalc;
};

TEST_F(WindowTest, WidgetsMirrorThePage) {
    EXPECT_EQ(window->windowTitle(), QString("試験 ページ"));
    EXPECT_TRUE(window->isVisible());
    for (const auto& cp : page->controls()) {
        const pm::Control& c = *cp;
        QWidget* w = window->widgetOf(c);
        if (c.kind() == ControlKind::Timer || c.kind() == ControlKind::Menu) {
            EXPECT_EQ(w, nullptr) << c.id();
            continue;
        }
        ASSERT_NE(w, nullptr) << c.id();
        EXPECT_EQ(w->isVisibleTo(window.get()), c.shown()) << c.id();
        if (c.kind() == ControlKind::Line) continue;
        // Page millimetres at 96 pixels per inch; frames carry what they hold.
        QRect g(w->mapTo(window->canvas(), QPoint(0, 0)), w->size());
        const double k = 96.0 / 25.4;
        EXPECT_NEAR(g.left(), c.pageLeft() * k, 1.0) << c.id();
        EXPECT_NEAR(g.top(), c.pageTop() * k, 1.0) << c.id();
        EXPECT_NEAR(g.right() + 1, (c.pageLeft() + c.width()) * k, 1.0) << c.id();
        EXPECT_NEAR(g.bottom() + 1, (c.pageTop() + c.height()) * k, 1.0) << c.id();
    }
    // The auto-size label is as wide as the model measures its text.
    EXPECT_NEAR(widget<QLabel>("lblNote")->width(), pm::textWidth("ﾒﾓ 欄", 9.75) * 96 / 25.4, 1.0);

    EXPECT_EQ(widget<QLineEdit>("txtIn")->text(), QString());
    EXPECT_EQ(widget<QPushButton>("cmdCalc")->text(), QString("計算"));
    EXPECT_EQ(widget<QGroupBox>("fraKind")->title(), QString("種類"));
    EXPECT_EQ(widget<QLabel>("lblNote")->text(), QString("ﾒﾓ 欄"));
    auto* opt1 = widget<QRadioButton>("optKind", 1);
    auto* opt2 = widget<QRadioButton>("optKind", 2);
    EXPECT_EQ(opt1->parentWidget(), widget<QGroupBox>("fraKind"));
    EXPECT_TRUE(opt1->isChecked());
    EXPECT_FALSE(opt2->isChecked());
    EXPECT_FALSE(opt1->autoExclusive());
    EXPECT_EQ(widget<QCheckBox>("chkAll")->checkState(), Qt::Unchecked);

    // Min 50 at the top, Max 0 at the bottom: the bar runs on negated values.
    auto* bar = widget<QScrollBar>("vsbPage");
    EXPECT_EQ(ctl("vsbPage").value(), 50);
    EXPECT_EQ(bar->minimum(), -50);
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), -50);
    EXPECT_EQ(bar->pageStep(), 10);

    // Menu entries in index order, captions as they are.
    QList<QAction*> actions = window->menuBar()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QString("(ﾒﾆｭ-ﾊﾞｰ)"));
    EXPECT_EQ(actions[1]->text(), QString("     印刷"));

    QTimer* timer = window->timerOf(ctl("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 100);
}

TEST_F(WindowTest, ModelChangesShowInTheWidgets) {
    ctl("txtIn").setText("12.5");
    EXPECT_EQ(widget<QLineEdit>("txtIn")->text(), QString("12.5"));
    EXPECT_EQ(widget<QLineEdit>("txtIn")->cursorPosition(), 4);
    ctl("cmdCalc").setText("再\r計算");
    EXPECT_EQ(widget<QPushButton>("cmdCalc")->text(), QString("再\n計算"));
    ctl("cmdCalc").setVisible(false);
    EXPECT_FALSE(widget<QWidget>("cmdCalc")->isVisibleTo(window.get()));
    ctl("chkAll").setEnabled(false);
    EXPECT_FALSE(widget<QWidget>("chkAll")->isEnabled());
    ctl("txtIn").setAlign(pm::TextAlign::Center);
    EXPECT_TRUE(widget<QLineEdit>("txtIn")->alignment() & Qt::AlignHCenter);
    // A hidden frame hides what it holds.
    ctl("fraKind").setVisible(false);
    EXPECT_FALSE(widget<QWidget>("optKind", 1)->isVisibleTo(window.get()));
    ctl("fraKind").setVisible(true);
    EXPECT_TRUE(widget<QWidget>("optKind", 1)->isVisibleTo(window.get()));
    // A frame moved in the model carries what it holds.
    ctl("fraKind").setLeft(15);
    QWidget* opt = widget<QWidget>("optKind", 2);
    EXPECT_NEAR(opt->mapTo(window->canvas(), QPoint(0, 0)).x(), (15 + 2) * 96 / 25.4, 1.0);
    ctl("vsbPage").setValue(20);
    EXPECT_EQ(widget<QScrollBar>("vsbPage")->value(), -20);
    // Steps changed at run time reach the bar.
    ctl("vsbPage").setSmallChange(3);
    ctl("vsbPage").setLargeChange(15);
    EXPECT_EQ(widget<QScrollBar>("vsbPage")->singleStep(), 3);
    EXPECT_EQ(widget<QScrollBar>("vsbPage")->pageStep(), 15);
    // A text box shows the model's text whole, however long.
    ctl("txtIn").setText(std::string(40000, '7'));
    EXPECT_EQ(widget<QLineEdit>("txtIn")->text().size(), 40000);
    // Nonsense places give widget geometry Qt can add up.
    const double nan = std::nan("");
    ctl("cmdCalc").move(nan, 1e300, 1e300, nan);
    const QRect far = widget<QWidget>("cmdCalc")->geometry();
    EXPECT_LE(std::abs(static_cast<long long>(far.left())), 1 << 20);
    EXPECT_LE(std::abs(static_cast<long long>(far.bottom())), 1 << 21);
    EXPECT_EQ(qtfront::mmToPx(nan), 0);
    ctl("Timer1").setEnabled(false);
    EXPECT_FALSE(window->timerOf(ctl("Timer1"))->isActive());
    ctl("mnuMain", 1).setVisible(false);
    EXPECT_FALSE(window->actionOf(ctl("mnuMain", 1))->isVisible());
    page->setCaption("別の 題");
    EXPECT_EQ(window->windowTitle(), QString("別の 題"));
    page->hide();
    EXPECT_FALSE(window->isVisible());
    page->show();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(WindowTest, TypedKeysGoThroughTheModel) {
    auto* edit = widget<QLineEdit>("txtIn");
    QTest::keyClicks(edit, "axb");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(ctl("txtIn").text(), "ab");  // the handler dropped the x
    EXPECT_EQ(edit->text(), QString("ab"));
    EXPECT_EQ(keys, (std::vector<int>{'a', 'x', 'b', pm::kKeyEnter}));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QString("a"));
    EXPECT_EQ(keys.back(), pm::kKeyBackspace);
    // Keys Qt would edit with on its own do nothing.
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), QString("a"));
    // An input method's commit arrives as one key per character.
    QInputMethodEvent commit;
    commit.setCommitString("径５");
    QApplication::sendEvent(edit, &commit);
    EXPECT_EQ(ctl("txtIn").text(), "a径５");
    EXPECT_EQ(page->focus(), &ctl("txtIn"));
    EXPECT_EQ(window->focusWidget(), edit);
    // Tab moves the model's focus by tab index.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(page->focus(), &ctl("optKind", 1));
    EXPECT_EQ(window->focusWidget(), widget<QWidget>("optKind", 1));
}

TEST_F(WindowTest, ClicksGoThroughTheModel) {
    std::vector<std::string> events;
    page->on(Event::Click, "optKind", [&](int i) { events.push_back("Click optKind(" + std::to_string(i) + ")"); });
    page->on(Event::GotFocus, "optKind",
             [&](int i) { events.push_back("GotFocus optKind(" + std::to_string(i) + ")"); });
    auto* opt1 = widget<QRadioButton>("optKind", 1);
    auto* opt2 = widget<QRadioButton>("optKind", 2);
    QTest::mouseClick(opt2, Qt::LeftButton);
    EXPECT_EQ(ctl("optKind", 2).value(), 1);
    EXPECT_EQ(ctl("optKind", 1).value(), 0);
    EXPECT_TRUE(opt2->isChecked());
    EXPECT_FALSE(opt1->isChecked());
    EXPECT_EQ(events, (std::vector<std::string>{"GotFocus optKind(2)", "Click optKind(2)"}));
    EXPECT_EQ(window->focusWidget(), opt2);

    auto* check = widget<QCheckBox>("chkAll");
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(ctl("chkAll").value(), 1);
    EXPECT_TRUE(check->isChecked());
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_EQ(ctl("chkAll").value(), 0);
    EXPECT_FALSE(check->isChecked());

    QTest::mouseClick(widget<QWidget>("cmdCalc"), Qt::LeftButton);
    EXPECT_EQ(calcClicks, 1);
    // A disabled button is not clicked.
    ctl("cmdCalc").setEnabled(false);
    QTest::mouseClick(widget<QWidget>("cmdCalc"), Qt::LeftButton);
    EXPECT_EQ(calcClicks, 1);

    window->actionOf(ctl("mnuMain", 1))->trigger();
    EXPECT_EQ(menuClicks, std::vector<int>{1});
}

TEST_F(WindowTest, ScrollBarMovesGoThroughTheModel) {
    auto* bar = widget<QScrollBar>("vsbPage");
    int changes = 0;
    page->on(Event::Change, "vsbPage", [&](int) { ++changes; });
    // Down moves from Min 50 toward Max 0.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(ctl("vsbPage").value(), 49);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(ctl("vsbPage").value(), 39);
    EXPECT_EQ(bar->value(), -39);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(page->focus(), &ctl("vsbPage"));
    // The model refuses a value outside its range; the bar shows the model's.
    page->on(Event::Change, "vsbPage", [&](int) { ctl("vsbPage").setValue(45); });
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(ctl("vsbPage").value(), 45);
    EXPECT_EQ(bar->value(), -45);
}

// The bar is painted with its page image; the mouse hits the arrows, the
// track and the thumb where that image shows them.
TEST_F(WindowTest, ScrollBarPartsAreWhereItsImageShowsThem) {
    auto* bar = widget<QScrollBar>("vsbPage");
    // Each part hit near its inner edge, where another style's parts differ.
    auto parts = [&] { return qtfront::scrollBarParts(QRectF(bar->rect()), qtfront::thumbFraction(ctl("vsbPage"))); };
    auto click = [&](QPointF at) { QTest::mouseClick(bar, Qt::LeftButton, {}, at.toPoint()); };
    const double x = bar->width() / 2.0;
    ASSERT_EQ(ctl("vsbPage").value(), 50);  // Min: the thumb at the top
    click({x, parts().lower.top() + 2});
    EXPECT_EQ(ctl("vsbPage").value(), 49);
    click({x, parts().thumb.bottom() + 2});
    EXPECT_EQ(ctl("vsbPage").value(), 39);
    click({x, parts().upper.bottom() - 2});
    EXPECT_EQ(ctl("vsbPage").value(), 40);
    click({x, parts().thumb.top() + 2});  // the thumb: nothing moves
    click({x, parts().thumb.bottom() - 2});
    EXPECT_EQ(ctl("vsbPage").value(), 40);
}

TEST_F(WindowTest, TimerTicksRaiseTheTimerEvent) {
    for (int i = 0; i < 50 && ticks < 2; ++i) QTest::qWait(20);
    EXPECT_GE(ticks, 2);
}

TEST_F(WindowTest, ClosingAsksThePage) {
    bool closed = false;
    page->on(Event::Close, "", [&](int) { closed = true; });
    EXPECT_FALSE(window->close());  // the handler kept the page
    EXPECT_TRUE(closed);
    EXPECT_TRUE(window->isVisible());
    page->on(Event::Close, "", [&](int) { page->hide(); });
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowTest, UnloadAndLoadRebuildTheWidgets) {
    onCalc = [this] { page->unload(); };  // the clicked button goes away under its own click
    QPointer<QWidget> oldButton = widget<QWidget>("cmdCalc");
    QPointer<QWidget> oldOption = widget<QWidget>("optKind", 1);  // held by a frame hidden with it
    QTest::mouseClick(oldButton, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->menuBar()->actions().isEmpty());
    // Widgets waiting for deletion mirror nothing: events reaching them
    // touch no control (the page freed them).
    ASSERT_TRUE(oldButton && oldOption);
    QTest::mouseClick(oldButton, Qt::LeftButton);
    QTest::keyClick(oldOption, Qt::Key_Space);
    oldOption->show();
    oldOption->repaint();
    EXPECT_EQ(calcClicks, 1);
    onCalc = nullptr;
    page->show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(widget<QRadioButton>("optKind", 1)->isChecked(), true);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->canvas()->findChildren<QPushButton*>().size(), 1);
}

TEST_F(WindowTest, ProgramEndInAClickQuitsTheApplication) {
    ScopedQtServices services;
    onCalc = [&] { services->endProgram(); };
    QWidget other;  // keeps a window open: the quit must come from the end itself
    other.show();
    QTimer::singleShot(0, [&] { QTest::mouseClick(widget<QWidget>("cmdCalc"), Qt::LeftButton); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    int rc = -1;
    EXPECT_NO_THROW(rc = QApplication::exec());
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(calcClicks, 1);
    EXPECT_TRUE(qtfront::programEnding());
    EXPECT_TRUE(qtfront::programError().empty());
    EXPECT_FALSE(window->isVisible());
    // Once ended, no model code runs.
    window->actionOf(ctl("mnuMain", 0))->trigger();
    EXPECT_TRUE(menuClicks.empty());
}

TEST_F(WindowTest, WaitReturnsOnTimeWithoutSpinning) {
    ScopedQtServices services;
    auto start = std::chrono::steady_clock::now();
    double cpu = cpuSeconds();
    services->waitWhile([&] { return seconds(std::chrono::steady_clock::now() - start) < 0.2; });
    double wall = seconds(std::chrono::steady_clock::now() - start);
    cpu = cpuSeconds() - cpu;
    // It never returns early, and it sleeps instead of spinning (a busy
    // loop would take about as much processor time as wall time). How late
    // it returns on a loaded machine is not this test's matter.
    EXPECT_GE(wall, 0.2);
    EXPECT_LT(cpu, wall / 2);
}

TEST_F(WindowTest, WaitServesClicksAndRethrowsWhatTheyThrow) {
    ScopedQtServices services;
    auto clickCalc = [this] { QTest::mouseClick(widget<QWidget>("cmdCalc"), Qt::LeftButton); };
    auto start = std::chrono::steady_clock::now();
    auto within2s = [&] { return seconds(std::chrono::steady_clock::now() - start) < 2.0; };

    // A command chosen during the wait runs inside it.
    QTimer::singleShot(30, clickCalc);
    services->waitWhile([&] { return calcClicks == 0 && within2s(); });
    EXPECT_EQ(calcClicks, 1);

    // What it throws unwinds the waiting sequence, in the program's frames.
    onCalc = [] { throw std::runtime_error("abandoned"); };
    QTimer::singleShot(30, clickCalc);
    EXPECT_THROW(services->waitWhile(within2s), std::runtime_error);
    EXPECT_FALSE(qtfront::programEnding());

    // The program ending inside a nested wait ends every wait.
    onCalc = [&] { services->endProgram(); };
    QTimer::singleShot(30, clickCalc);
    EXPECT_THROW(services->waitWhile(within2s), svc::ProgramEnded);
    EXPECT_TRUE(qtfront::programEnding());
    EXPECT_LT(seconds(std::chrono::steady_clock::now() - start), 1.5);
    EXPECT_THROW(services->doEvents(), svc::ProgramEnded);
}

TEST_F(WindowTest, MessageBoxesShowTheStyleAndAnswer) {
    ScopedQtServices services;
    struct Case {
        int style;
        QMessageBox::Icon icon;
        const char* press;  // "ok", "cancel" or "escape"
        int answer;
    };
    const Case cases[] = {
        {svc::kOkCancel | svc::kQuestion, QMessageBox::Question, "cancel", svc::kAnswerCancel},
        {svc::kOkCancel | svc::kExclamation, QMessageBox::Warning, "ok", svc::kAnswerOk},
        {svc::kOkCancel | svc::kInformation, QMessageBox::Information, "escape", svc::kAnswerCancel},
        {svc::kOkOnly | svc::kCritical, QMessageBox::Critical, "escape", svc::kAnswerOk},
    };
    for (const Case& c : cases) {
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            if (std::string(c.press) == "escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(std::string(c.press) == "ok" ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        });
        int answer = services->msgBox("値が 大きすぎます。\r確認して下さい。", c.style, "入力");
        EXPECT_EQ(answer, c.answer) << c.style;
        EXPECT_EQ(text, QString("値が 大きすぎます。\n確認して下さい。")) << c.style;
        EXPECT_EQ(title, QString("入力")) << c.style;
        EXPECT_EQ(icon, c.icon) << c.style;
        EXPECT_EQ(buttons, (c.style & 7) == svc::kOkCancel ? 2 : 1) << c.style;
    }
}

TEST_F(WindowTest, ServicesClockDateAndRandom) {
    ScopedQtServices services;
    std::string date = services->programFileDate();
    EXPECT_TRUE(QRegularExpression("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}:\\d{2}$")
                    .match(QString::fromStdString(date))
                    .hasMatch())
        << date;
    EXPECT_EQ(date, QFileInfo(QCoreApplication::applicationFilePath())
                        .lastModified()
                        .toString("yyyy/MM/dd hh:mm:ss")
                        .toStdString());
    double t0 = services->monotonicSeconds();
    QTest::qWait(30);
    EXPECT_GE(services->monotonicSeconds() - t0, 0.025);

    services->randomize(7);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) {
        double r = services->random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        first.push_back(r);
    }
    services->randomize(7);
    for (double r : first) ASSERT_EQ(services->random(), r);
}

}  // namespace
