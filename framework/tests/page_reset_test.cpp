#include "fw/page_reset.h"

#include "fw/control_names.h"
#include "fw/form2.h"
#include "fw/state.h"
#include "main_window_support.h"
#include "pm/dump.h"

namespace {

using PageResetTest = MainWindowTest;

// Everything a reset may touch, shown, set or drawn.
void dirty(pm::Page& page) {
    page.line(0, 0, 10, 10, 0);
    fw::Pause_On = 1;
    for (fw::ControlName name : {fw::names::cmdCalc, fw::names::cmdPause, fw::names::lblUse, fw::names::lblCut})
        page.find(name)->setVisible(true);
    page.find(fw::names::cmdPause)->setText("中止解除");
    page.find(fw::names::cmdPause)->setBackColor(0xFFFFC0);
    for (int i = 0; i <= 9; ++i) {
        page.find(fw::names::lblSousa, i)->setText("g" + std::to_string(i));
        page.find(fw::names::lblSousa, i)->setVisible(true);
    }
    // One option of a column is set at a time: 50 stays set.
    for (int i : {1, 26, 50}) {
        for (fw::ControlName name : {fw::names::optUse, fw::names::optCut}) {
            page.find(name, i)->setVisible(true);
            page.find(name, i)->setValue(1);
        }
    }
}

TEST_F(PageResetTest, UseClrTakesOnlyTheAdoptColumnAway) {
    dirty(page);
    fw::Use_Clr(page);
    EXPECT_FALSE(ctl(fw::names::lblUse).visible());
    for (int i = 1; i <= 50; ++i) {
        EXPECT_FALSE(ctl(fw::names::optUse, i).visible()) << i;
        EXPECT_EQ(ctl(fw::names::optUse, i).value(), 0) << i;
    }
    EXPECT_EQ(page.displayList().size(), 1u);
    EXPECT_EQ(fw::Pause_On, 1);
    EXPECT_TRUE(ctl(fw::names::cmdCalc).visible());
    EXPECT_TRUE(ctl(fw::names::lblSousa, 3).visible());
    EXPECT_TRUE(ctl(fw::names::lblCut).visible());
    EXPECT_TRUE(ctl(fw::names::optCut, 26).visible());
    EXPECT_EQ(ctl(fw::names::optCut, 50).value(), 1);
}

TEST_F(PageResetTest, ClsHideClearsThePageReleasesThePauseAndHidesTheResultControls) {
    dirty(page);
    fw::Cls_Hide(page);
    EXPECT_TRUE(page.displayList().empty());
    EXPECT_EQ(fw::Pause_On, 0);
    EXPECT_EQ(ctl(fw::names::cmdPause).text(), "Puase");
    EXPECT_EQ(ctl(fw::names::cmdPause).backColor(), 0xC0FFC0u);
    for (fw::ControlName name : {fw::names::cmdCalc, fw::names::cmdPause, fw::names::lblUse})
        EXPECT_FALSE(ctl(name).visible()) << name.c_str();
    for (int i = 0; i <= 9; ++i) {
        EXPECT_FALSE(ctl(fw::names::lblSousa, i).visible()) << i;
        EXPECT_EQ(ctl(fw::names::lblSousa, i).text(), "g" + std::to_string(i)) << i;
    }
    for (int i = 1; i <= 50; ++i) {
        EXPECT_FALSE(ctl(fw::names::optUse, i).visible()) << i;
        EXPECT_EQ(ctl(fw::names::optUse, i).value(), 0) << i;
    }
    // The delete column is not Cls_Hide's.
    EXPECT_TRUE(ctl(fw::names::lblCut).visible());
    EXPECT_EQ(ctl(fw::names::optCut, 50).value(), 1);
}

// Cls_OOF: Cls_Hide with the side list emptied, the pause button captioned
// "中止" and the guide captions emptied, their labels left as they were.
TEST_F(PageResetTest, ClsOOFEmptiesTheSideListAndTheGuideCaptions) {
    dirty(page);
    page.find(fw::names::lblOOF, 120)->setVisible(true);
    fw::Cls_OOF(page);
    EXPECT_TRUE(page.displayList().empty());
    EXPECT_EQ(fw::Pause_On, 0);
    EXPECT_EQ(ctl(fw::names::cmdPause).text(), "中止");
    EXPECT_EQ(ctl(fw::names::cmdPause).backColor(), 0xC0FFC0u);
    for (fw::ControlName name : {fw::names::cmdCalc, fw::names::cmdPause, fw::names::lblUse})
        EXPECT_FALSE(ctl(name).visible()) << name.c_str();
    for (int i = 0; i <= 120; ++i) EXPECT_EQ(ctl(fw::names::lblOOF, i).text(), "") << i;
    EXPECT_TRUE(ctl(fw::names::lblOOF, 120).visible());
    EXPECT_EQ(ctl(fw::names::lblSousa, 0).text(), "g0");
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(ctl(fw::names::lblSousa, i).text(), "") << i;
        EXPECT_TRUE(ctl(fw::names::lblSousa, i).visible()) << i;
    }
    for (int i = 1; i <= 50; ++i) EXPECT_FALSE(ctl(fw::names::optUse, i).visible()) << i;
    EXPECT_TRUE(ctl(fw::names::lblCut).visible());
}

// Cls_Hide clears the current page; the controls are the window's own.
TEST_F(PageResetTest, ClsHideClearsPubObjAndResetsTheWindowsControls) {
    pm::Page other("Other", fixture::designMainWindow);
    other.line(0, 0, 5, 5, 0);
    dirty(page);
    fw::PubObj = &other;
    fw::Cls_Hide(page);
    EXPECT_TRUE(other.displayList().empty());
    EXPECT_EQ(page.displayList().size(), 1u);
    EXPECT_FALSE(ctl(fw::names::cmdCalc).visible());
    EXPECT_FALSE(ctl(fw::names::optUse, 26).visible());
}

// Cls_Use clears the main window even while the second window is current,
// which keeps its drawing; the adopt column goes, the rest stays.
TEST_F(PageResetTest, ClsUseClearsTheMainWindowNotThePageInFront) {
    fw::MainForm = &page;
    dirty(page);
    fw::Form2.show();
    fw::Form2.line(0, 0, 5, 5, 0);
    ASSERT_EQ(fw::PubObj, &fw::Form2);
    fw::Cls_Use();
    EXPECT_TRUE(page.displayList().empty());
    EXPECT_EQ(fw::Form2.displayList().size(), 1u);
    EXPECT_FALSE(ctl(fw::names::lblUse).visible());
    for (int i : {1, 26, 50}) {
        EXPECT_FALSE(ctl(fw::names::optUse, i).visible()) << i;
        EXPECT_EQ(ctl(fw::names::optUse, i).value(), 0) << i;
    }
    EXPECT_TRUE(ctl(fw::names::cmdCalc).visible());
    EXPECT_TRUE(ctl(fw::names::optCut, 26).visible());
    EXPECT_EQ(fw::Pause_On, 1);
}

// Cls_Use_Pub wipes the current page and the whole adopt column of the
// window; twice is the same as once, and nothing else moves.
TEST_F(PageResetTest, ClsUsePubClearsPubObjAndTakesAllFiftyAdoptButtonsAway) {
    pm::Page other("Other", fixture::designMainWindow);
    other.line(0, 0, 5, 5, 0);
    dirty(page);
    for (int i = 1; i <= 50; ++i) page.find(fw::names::optUse, i)->setVisible(true);
    fw::PubObj = &other;
    fw::Cls_Use_Pub(page);
    EXPECT_TRUE(other.displayList().empty());
    EXPECT_EQ(page.displayList().size(), 1u);  // not the current page: its drawing stays
    EXPECT_FALSE(ctl(fw::names::lblUse).visible());
    for (int i = 1; i <= 50; ++i) {
        EXPECT_FALSE(ctl(fw::names::optUse, i).visible()) << i;
        EXPECT_EQ(ctl(fw::names::optUse, i).value(), 0) << i;
    }
    // Untouched: pause, buttons, guide labels and the delete column.
    EXPECT_EQ(fw::Pause_On, 1);
    EXPECT_EQ(ctl(fw::names::cmdPause).text(), "中止解除");
    EXPECT_TRUE(ctl(fw::names::cmdCalc).visible());
    EXPECT_TRUE(ctl(fw::names::cmdPause).visible());
    EXPECT_EQ(ctl(fw::names::lblSousa, 4).text(), "g4");
    EXPECT_TRUE(ctl(fw::names::lblSousa, 4).visible());
    EXPECT_TRUE(ctl(fw::names::lblCut).visible());
    EXPECT_EQ(ctl(fw::names::optCut, 50).value(), 1);

    const std::string once = pm::dump(page) + pm::dump(other);
    fw::Cls_Use_Pub(page);
    EXPECT_EQ(pm::dump(page) + pm::dump(other), once);

    fw::PubObj = &page;
    fw::Cls_Use_Pub(page);
    EXPECT_TRUE(page.displayList().empty());
}

TEST_F(PageResetTest, AWindowWithoutTheControlsIsOnlyClearedAndReleased) {
    pm::Page bare("Bare", [](pm::Page&) {});
    bare.line(0, 0, 5, 5, 0);
    fw::PubObj = &bare;
    fw::Pause_On = 1;
    fw::Cls_Hide(bare);
    fw::Use_Clr(bare);
    EXPECT_TRUE(bare.displayList().empty());
    EXPECT_EQ(fw::Pause_On, 0);

    fw::PubObj = nullptr;
    fw::Pause_On = 1;
    fw::resetPage(nullptr, fw::kClsHide);
    EXPECT_EQ(fw::Pause_On, 0);
}

// Cls_Clr: the pause button back to "Puase" (not the "中止" of Cls_OOF), the
// guide captions emptied with their labels left showing, the side list kept.
TEST_F(PageResetTest, ClsClrResetsThePauseButtonToPuaseAndEmptiesTheGuideCaptions) {
    dirty(page);
    page.find(fw::names::lblOOF, 3)->setText("side");
    fw::Cls_Clr(page);
    EXPECT_TRUE(page.displayList().empty());
    EXPECT_EQ(fw::Pause_On, 0);
    EXPECT_EQ(ctl(fw::names::cmdPause).text(), "Puase");
    EXPECT_EQ(ctl(fw::names::cmdPause).backColor(), 0xC0FFC0u);
    for (fw::ControlName name : {fw::names::cmdCalc, fw::names::cmdPause, fw::names::lblUse})
        EXPECT_FALSE(ctl(name).visible()) << name.c_str();
    EXPECT_EQ(ctl(fw::names::lblSousa, 0).text(), "g0");
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(ctl(fw::names::lblSousa, i).text(), "") << i;
        EXPECT_TRUE(ctl(fw::names::lblSousa, i).visible()) << i;
    }
    for (int i = 1; i <= 50; ++i) {
        EXPECT_FALSE(ctl(fw::names::optUse, i).visible()) << i;
        EXPECT_EQ(ctl(fw::names::optUse, i).value(), 0) << i;
    }
    EXPECT_EQ(ctl(fw::names::lblOOF, 3).text(), "side");
    EXPECT_TRUE(ctl(fw::names::lblCut).visible());
}

// Cls_Clr_Set is one reset followed by the window's hook: the hook finds the
// page already empty, and what it draws stays.
TEST_F(PageResetTest, ClsClrSetRunsTheWindowsHookAfterTheReset) {
    dirty(page);
    std::size_t drawnBeforeHook = 99;
    bool guideEmptied = false;
    fw::Cls_Clr_Set(page, [&] {
        drawnBeforeHook = page.displayList().size();
        guideEmptied = page.find(fw::names::lblSousa, 4)->text().empty();
        page.line(1, 1, 2, 2, 0);
    });
    EXPECT_EQ(drawnBeforeHook, 0u);
    EXPECT_TRUE(guideEmptied);
    EXPECT_EQ(page.displayList().size(), 1u);
    EXPECT_EQ(fw::Pause_On, 0);

    // An empty hook: the reset alone, on a window without the controls too.
    pm::Page bare("Bare", [](pm::Page&) {});
    bare.line(0, 0, 5, 5, 0);
    fw::PubObj = &bare;
    fw::Pause_On = 1;
    fw::Cls_Clr_Set(bare, {});
    EXPECT_TRUE(bare.displayList().empty());
    EXPECT_EQ(fw::Pause_On, 0);
}

TEST_F(PageResetTest, ClsZaiHidesTheGraphFrameAndUnsetsTheFamilyChoice) {
    pm::Page window("Families", [](pm::Page& p) {
        fixture::designMainWindow(p);
        p.add(pm::ControlKind::Frame, "fraHari");
        for (int i = 1; i <= 9; ++i) p.add(pm::ControlKind::OptionButton, "optZAI", i).setContainer("fraZAI");
    });
    window.show();
    fw::PubObj = &window;
    dirty(window);
    window.find("fraHari")->setVisible(true);
    window.find("optZAI", 3)->setValue(1);
    fw::resetPage(&window, fw::kClsZai);
    EXPECT_TRUE(window.displayList().empty());
    EXPECT_FALSE(window.find("fraHari")->visible());
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(window.find("optZAI", i)->value(), 0) << i;
        EXPECT_TRUE(window.find("optZAI", i)->visible()) << i;
    }
    EXPECT_FALSE(window.find(fw::names::lblUse)->visible());
    EXPECT_FALSE(window.find(fw::names::optUse, 26)->visible());
    // The pause and the guides stay as they were.
    EXPECT_EQ(fw::Pause_On, 1);
    EXPECT_TRUE(window.find(fw::names::lblSousa, 3)->visible());
}

}  // namespace
