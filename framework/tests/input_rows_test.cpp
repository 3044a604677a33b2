/*
 * Drives the framework's numeric input rows through headless pages and compares exact texts,
 * colours, focus and message boxes. A focus change raises the row handlers, Enter goes to a key
 * handler that fills in a default, reformats, then asks or refuses, and services->boxes records
 * what was shown while services->answers supplies the replies. The routines share global state:
 * fw::PubObj is the current page, and Obj_Txm and Obj_Txt name the caption and box groups a prompt
 * is built from. A test that calls a check or refusal directly therefore sets those names first,
 * unless their absence is what it tests. Separate fixtures cover the plain rows, the X/Y group and
 * rows wired by wireInputRows.
 */
#include "fw/input_rows.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "main_window_support.h"
#include "pm/user_input.h"

namespace {

// A row's box is kCyan while it has the focus or holds a refused entry, and kWhite once the focus
// has left it.
constexpr pm::Colour kCyan = 0xFFFFC0;
constexpr pm::Colour kWhite = 0xFFFFFF;
// Tail of the refusal prompts. The two carriage returns leave an empty line between the message
// and the request to try again.
constexpr const char* kRetry = "\r\r適正値を入力して下さい";

// The fixture's input rows (defaults 1000, 500, 20) with the framework's
// focus handlers and an Enter handler written the way a calculator writes
// it: a load above 10000 is unusual, zero or below unacceptable.
class InputRowsTest : public MainWindowTest {
protected:
    // The base set-up makes page the current one, so it has to run before Form_Ini and before the
    // first focus change.
    void SetUp() override {
        MainWindowTest::SetUp();
        fw::nInp = 3;
        fw::Form_Ini();
        page.on(pm::Event::GotFocus, fw::names::txtInp, fw::Inp_GotFocus);
        page.on(pm::Event::LostFocus, fw::names::txtInp, fw::Inp_LostFocus);
        // The key travels by reference, so enter can change what the box receives.
        page.onKey(fw::names::txtInp, [this](int i, int& key) { enter(i, key); });
    }

    void enter(int i, int& key) {
        if (key != pm::kKeyEnter) return;
        // Zero drops the Enter so that the box itself does not get it as a character. Other keys
        // have already returned unchanged.
        key = 0;
        // Inp_NG and Inp_Chk_OK find the row's caption and box through these two names. With both
        // empty the prompts lose the caption and the typed text.
        fw::Obj_Txm = fw::names::txmInp;
        fw::Obj_Txt = fw::names::txtInp;
        fw::Sousa_Hide_5();
        pm::Control& box = ctl(fw::names::txtInp, i);
        box.setBackColor(fw::Color_N(0));
        // The same condition decides whether focus shows the default hint, so a row takes a
        // default only where it offered one. With flag 0 and AN_Mode 0 the box stays empty, Val
        // reads 0 and the entry is refused below.
        if (box.text().empty() && (fw::AN_Mode != 0 || fw::Inp_Def_Flag(i) == -1))
            box.setText(fw::NumText(fw::Inp_Def(i)));
        // Reformats before v is read, so the value checked is the value shown: "1000" becomes "
        // 1000" and reads back as 1000.
        box.setText(fw::Str_Keta8(fw::Val(box.text())));
        const float v = fw::CSng(fw::Val(box.text()));
        // The return keeps a refused entry from reaching the move to the next row.
        if (v <= 0) return fw::Inp_NG(i, v);
        // Exactly 10000 passes without a question. For more, Inp_Chk_OK leaves the answer in
        // Ans_OK, 1 for OK and 2 for Cancel, and anything but 1 keeps the focus in this row.
        if (v > 10000) {
            fw::Inp_Chk_OK(i, v);
            if (fw::Ans_OK != 1) return;
        }
        // find gives null after the last row, and Enter there leaves the focus where it is.
        if (pm::Control* next = page.find(fw::names::txtInp, i + 1)) page.setFocus(*next);
    }

    // Types into row 1 and presses Enter.
    void typeAndEnter(const std::string& text) {
        // Focus comes before typing so that GotFocus has run, as it would for a user. Tests that
        // reuse the row empty it first.
        pm::Control& box = ctl(fw::names::txtInp, 1);
        page.setFocus(box);
        pm::user::type(box, text);
        pm::user::key(box, pm::kKeyEnter);
    }
};

TEST_F(InputRowsTest, FocusColoursAndTheDefaultHint) {
    struct Case {
        float flag;
        int16_t anMode;
        bool hint;
    };
    // The hint appears when the row's flag is -1 or AN_Mode is not 0. The {0, 0} case is the one
    // where neither holds.
    const Case cases[] = {{-1, 0, true}, {0, 0, false}, {0, -1, true}, {-1, -1, true}};
    // Replaces the default of 500, so the 150 in the hint shows that focus reads the table at that
    // moment.
    fw::Inp_Def(2) = 150;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flag << " AN_Mode " << c.anMode);
        fw::Inp_Def_Flag(2) = c.flag;
        fw::AN_Mode = c.anMode;
        // Old text in a hidden line makes both outcomes visible: a hint has to replace the text
        // and show the line, and no hint has to leave both alone.
        ctl(fw::names::lblSousa, 3).setText("前の案内");
        ctl(fw::names::lblSousa, 3).setVisible(false);
        page.setFocus(ctl(fw::names::txtInp, 2));
        EXPECT_EQ(ctl(fw::names::txtInp, 2).backColor(), kCyan);
        if (c.hint) {
            EXPECT_EQ(ctl(fw::names::lblSousa, 3).text(),
                      "数値を入れずに Enter を ｸﾘｯｸ すると  150  が ｲﾝﾌﾟｯﾄ されます");
            EXPECT_TRUE(ctl(fw::names::lblSousa, 3).visible());
        } else {
            EXPECT_EQ(ctl(fw::names::lblSousa, 3).text(), "前の案内");
            EXPECT_FALSE(ctl(fw::names::lblSousa, 3).visible());
        }
        // Leaving the row checks the white colour and also lets the next case raise GotFocus
        // again.
        page.setFocus(ctl(fw::names::txtEsc));
        EXPECT_EQ(ctl(fw::names::txtInp, 2).backColor(), kWhite);
    }
}

TEST_F(InputRowsTest, LostFocusClearsTheGuideLinesAndHidesTheReference) {
    page.setFocus(ctl(fw::names::txtInp, 1));
    for (int k = 2; k <= 6; ++k) ctl(fw::names::lblSousa, k).setText("案内" + std::to_string(k));
    ctl(fw::names::fraRef).setVisible(true);
    page.setFocus(ctl(fw::names::cmdCalc));
    EXPECT_EQ(ctl(fw::names::lblSousa, 2).text(), "案内2");
    for (int k = 3; k <= 6; ++k) EXPECT_EQ(ctl(fw::names::lblSousa, k).text(), "") << k;
    EXPECT_EQ(ctl(fw::names::txtInp, 1).backColor(), kWhite);
    EXPECT_FALSE(ctl(fw::names::fraRef).visible());
}

TEST_F(InputRowsTest, EnterOnAnEmptyBoxTakesTheDefault) {
    // The empty box takes "1000" from the table, Str_Keta8 pads it to "    1000", and 1000 lies in
    // the usual range, so no box opens and the focus moves to row 2.
    typeAndEnter("");
    EXPECT_EQ(ctl(fw::names::txtInp, 1).text(), "    1000");
    EXPECT_EQ(page.focus(), &ctl(fw::names::txtInp, 2));
    EXPECT_TRUE(services->boxes.empty());
}

// What Enter does with a typed value: boxes shown with their exact texts,
// the answer kept in Ans_OK and where the focus ends.
TEST_F(InputRowsTest, EnterChecksUnusualAndUnacceptableValues) {
    // An answer of 0 means that no reply is queued, as for the OK-only refusals. focusRow is 2
    // when the value was taken and 1 when the entry has to be made again.
    struct Case {
        const char* typed;
        float flag;  // Inp_Def_Flag(1)
        int answer;
        const char* title;
        std::string prompt;
        int style;
        int16_t ansOk;
        int focusRow;
    };
    const int okCancelWarning = svc::kOkCancel | svc::kExclamation;
    const int okWarning = svc::kOkOnly | svc::kExclamation;
    // clang-format off
    const Case cases[] = {
        {"20000", -1, svc::kAnswerCancel, "txtInp_KeyPress", " 荷重 = 20000 でも  OK ?", okCancelWarning, 2, 1},
        {"20000", -1, svc::kAnswerOk, "txtInp_KeyPress", " 荷重 = 20000 でも  OK ?", okCancelWarning, 1, 2},
        {"12345.5", -1, svc::kAnswerOk, "txtInp_KeyPress", " 荷重 = 12345.5 でも  OK ?", okCancelWarning, 1, 2},
        {"0", -1, 0, "Sub Inp_NG", std::string(" 荷重 = 0 です") + kRetry, okWarning, 0, 1},
        {"-5", -1, 0, "Sub Inp_NG", std::string(" 荷重 =  -5  です") + kRetry, okWarning, 0, 1},
        {"-.25", -1, 0, "Sub Inp_NG", std::string(" 荷重 =  -0.25  です") + kRetry, okWarning, 0, 1},
        // Without the hint flag an empty box stays empty and reads as 0.
        {"", 0, 0, "Sub Inp_NG", std::string(" 荷重 = 0 です") + kRetry, okWarning, 0, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        services->boxes.clear();
        // Refusals expect 0 here, which shows that Inp_NG leaves Ans_OK alone. Without the reset
        // an earlier case's 1 would still be in it.
        fw::Ans_OK = 0;
        fw::Inp_Def_Flag(1) = c.flag;
        // The previous case left its reformatted number in the box, and the empty-box case needs
        // it gone.
        ctl(fw::names::txtInp, 1).setText("");
        if (c.answer) services->answers.push_back(c.answer);
        typeAndEnter(c.typed);
        ASSERT_EQ(services->boxes.size(), 1u);
        EXPECT_EQ(services->boxes[0].title, c.title);
        // For a negative value the prompt quotes the reformatted box: "-.25" becomes "      -0.25"
        // and is shown as -0.25, with the zero that NumText would leave out.
        EXPECT_EQ(services->boxes[0].prompt, c.prompt);
        EXPECT_EQ(services->boxes[0].style, c.style);
        EXPECT_EQ(fw::Ans_OK, c.ansOk);
        EXPECT_EQ(page.focus(), &ctl(fw::names::txtInp, c.focusRow));
        // A rejected value leaves the box in the focus colour.
        if (std::string(c.title) == "Sub Inp_NG") {
            EXPECT_EQ(ctl(fw::names::txtInp, 1).backColor(), kCyan);
        }
    }
    // Msg_Prompt keeps the message of the last case without the retry text, which is added only to
    // what the box shows.
    EXPECT_EQ(fw::Msg_Prompt, " 荷重 = 0 です");
}

TEST_F(InputRowsTest, InpNGForAPositiveValueOutOfRangeSaysWhatTheCallerSays) {
    // No Enter handler runs in this test, so the group names are set by hand.
    fw::Obj_Txm = fw::names::txmInp;
    fw::Obj_Txt = fw::names::txtInp;
    ctl(fw::names::txtInp, 3).setText("      99");
    // Inp_NG words the message itself for zero and negative values. For a positive one it shows
    // what the caller put in Msg_Prompt, followed by the retry text.
    fw::Msg_Prompt = "断面係数 が 大き過ぎます";
    fw::Inp_NG(3, 99);
    // Builds the prompt from the row's caption and the trimmed box text, so "      99" is quoted
    // as 99.
    fw::Msg_Prompt = fw::typedValuePrompt(3);
    fw::Inp_NG(3, 99);
    ASSERT_EQ(services->boxes.size(), 2u);
    EXPECT_EQ(services->boxes[0].prompt, std::string("断面係数 が 大き過ぎます") + kRetry);
    EXPECT_EQ(services->boxes[1].prompt, std::string(" 断面係数 =  99  です") + kRetry);
    EXPECT_EQ(page.focus(), &ctl(fw::names::txtInp, 3));
}

// A value beyond single precision written back as "1.#INF" would read back
// as 1: the refusal empties the box, whatever text the window left in it. A
// refused finite value stays in sight.
TEST_F(InputRowsTest, RefusedInfinityIsNotLeftToReadBackAsOne) {
    fw::Obj_Txm = fw::names::txmInp;
    fw::Obj_Txt = fw::names::txtInp;
    // shown is the box text before the refusal, v the value passed in, and left the text expected
    // afterwards.
    const struct {
        const char* shown;
        float v;
        const char* left;
    } cases[] = {{"  1.#INF", INFINITY, ""}, {" -1.#INF", -INFINITY, ""}, {"-1.#IND", NAN, ""}, {"1e50", INFINITY, ""}, {"  -5", -5, "  -5"}};
    for (const auto& c : cases) {
        ctl(fw::names::txtInp, 2).setText(c.shown);
        // The value decides, not the text: "1e50" passed as infinity is emptied, while "  -5"
        // passed as -5 keeps even its spaces.
        fw::refuseAsTyped(2, c.v);
        EXPECT_EQ(ctl(fw::names::txtInp, 2).text(), c.left) << c.shown;
        EXPECT_EQ(page.focus(), &ctl(fw::names::txtInp, 2)) << c.shown;
    }
    // The prompt still quotes 1.#INF although the box is empty by now, so the text is read before
    // it is cleared.
    EXPECT_EQ(services->boxes.front().prompt, std::string(" 長さ =  1.#INF  です") + kRetry);
}

// A typed number single precision cannot hold never reaches a window's
// Enter handler: the framework refuses it with the typed text, empties the
// box and keeps the focus there. Values that fit go on to the handler.
TEST_F(InputRowsTest, EnterRefusesANumberSinglePrecisionCannotHold) {
    // Refused are numbers too large for a single (1e50), those that would become zero (1e-50) and
    // those that would survive only as subnormals (1e-45, 1e-40). 1.2E-38 lies just above the
    // smallest normal single, about 1.175E-38, and fits.
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {{"1e50", true},     {"-1e50", true},   {"1E+39", true},  {"1e-50", true},
                 {"1e400", true},    {"  2.5e45 ", true}, {"1e-45", true}, {"1e-40", true},
                 {"3.4E+38", false}, {"1.2E-38", false}, {"500", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        services->boxes.clear();
        // 3.4E+38 reaches the handler, which asks about any load above 10000. The OK lets it
        // through.
        services->answers.push_back(svc::kAnswerOk);
        ctl(fw::names::txtInp, 1).setText("");
        typeAndEnter(c.typed);
        if (c.refused) {
            ASSERT_EQ(services->boxes.size(), 1u);
            EXPECT_EQ(services->boxes[0].title, "Sub Inp_NG");
            // The prompt quotes the typing, not a converted value, with only the outer spaces
            // removed: "  2.5e45 " appears as 2.5e45.
            EXPECT_EQ(services->boxes[0].prompt, " 荷重 =  " + fw::trimSpaces(c.typed) + "  です" + kRetry);
            EXPECT_EQ(ctl(fw::names::txtInp, 1).text(), "");
            EXPECT_EQ(ctl(fw::names::txtInp, 1).backColor(), kCyan);
            EXPECT_EQ(page.focus(), &ctl(fw::names::txtInp, 1));
        } else {
            // The handler's own question (an unusual value) or its next row.
            for (const auto& b : services->boxes) EXPECT_NE(b.title, "Sub Inp_NG");
            EXPECT_NE(ctl(fw::names::txtInp, 1).text(), "");
        }
        // A reply that no question used up must not answer a box in the next case.
        services->answers.clear();
    }
}

// A value read where no Enter checked it (the calculate button, a timer)
// reads as before, but a number single precision cannot hold is refused as
// Enter refuses it and ends the handler reading it: nothing goes on with
// infinity, nor with the 1 its shown form "1.#INF" would read back as.
TEST_F(InputRowsTest, ReadingANumberSinglePrecisionCannotHoldEndsTheHandler) {
    // value is what row 1 should read as, and it is not looked at when refused is true.
    const struct {
        const char* typed;
        bool refused;
        float value;
        // clang-format off
    } cases[] = {
        {"1e50", true, 0},      {"-1e50", true, 0},      {"1E+39", true, 0},  {"1e400", true, 0},
        {"1e-50", true, 0},     {" 2.5e45 ", true, 0},   {"  2.5", false, 2.5f}, {"3.4E+38", false, 3.4e38f},
        {"1e-45", true, 0},     {"-1e-40", true, 0},     {"1.2E-38", false, 1.2e-38f},
        {"-12", false, -12},    {"", false, 0},     {"   ", false, 0}, {"abc", false, 0},
    };
    // clang-format on
    std::vector<float> read;
    // Row 1 is read first. When it is refused the handler ends inside that call, so neither
    // push_back happens and row 2's valid 7 is never read.
    page.on(pm::Event::Click, "cmdCalc", [&](int) {
        read.push_back(fw::rowValue(page, 1));
        read.push_back(fw::boxValue(page, fw::names::txtInp, 2));
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        services->boxes.clear();
        read.clear();
        ctl(fw::names::txtInp, 1).setText(c.typed);
        ctl(fw::names::txtInp, 2).setText(" 7");
        // Starting with the focus elsewhere shows that the refusal itself brings it back to row 1.
        page.setFocus(ctl(fw::names::txtEsc));
        page.raise(pm::Event::Click, "cmdCalc");
        if (c.refused) {
            ASSERT_EQ(services->boxes.size(), 1u);
            EXPECT_EQ(services->boxes[0].title, "Sub Inp_NG");
            EXPECT_EQ(services->boxes[0].prompt, " 荷重 =  " + fw::trimSpaces(c.typed) + "  です" + kRetry);
            EXPECT_TRUE(read.empty());
            EXPECT_EQ(ctl(fw::names::txtInp, 1).text(), "");
            EXPECT_EQ(ctl(fw::names::txtInp, 1).backColor(), kCyan);
            EXPECT_EQ(page.focus(), &ctl(fw::names::txtInp, 1));
        } else {
            EXPECT_TRUE(services->boxes.empty());
            // An accepted reading gives both rows, for example {2.5, 7} for "  2.5". Blank text
            // and "abc" read as 0 without a message.
            EXPECT_EQ(read, (std::vector<float>{c.value, 7}));
            // Reading does not reformat: the box keeps its text exactly as typed, unlike after
            // Enter.
            EXPECT_EQ(ctl(fw::names::txtInp, 1).text(), c.typed);
        }
    }
    // A box without a caption is refused with the typed text alone, read in
    // double precision too; a handler that raised the refused one goes on
    // after it.
    bool outerWentOn = false;
    // txtEsc belongs to no input row and has no caption, so the prompt starts directly with the
    // typed text.
    page.on(pm::Event::Timer, "tmrRun",
            [&](int) { read.push_back(static_cast<float>(fw::boxNumber(&ctl(fw::names::txtEsc)))); });
    page.on(pm::Event::Click, "cmdRun", [&](int) {
        // The refusal ends only the timer handler. raise returns normally here, and the line after
        // it runs.
        page.raise(pm::Event::Timer, "tmrRun");
        outerWentOn = true;
    });
    services->boxes.clear();
    read.clear();
    // A double can hold -1e50, so the refusal shows that boxNumber applies the single-precision
    // limit even though it returns a double.
    ctl(fw::names::txtEsc).setText("-1e50");
    page.raise(pm::Event::Click, "cmdRun");
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, std::string("-1e50  です") + kRetry);
    EXPECT_EQ(ctl(fw::names::txtEsc).text(), "");
    EXPECT_TRUE(read.empty());
    EXPECT_TRUE(outerWentOn);
    // A name with no control on the page reads as 0 and shows no message.
    EXPECT_EQ(fw::boxValue(page, "txtNone"), 0.0f);
    // The double reading keeps what Val reads.
    ctl(fw::names::txtEsc).setText(" 0.1");
    // An exact comparison, because a detour through single precision would give 0.100000001490116.
    EXPECT_EQ(fw::boxNumber(&ctl(fw::names::txtEsc)), 0.1);
    EXPECT_EQ(fw::boxNumber(nullptr), 0.0);
}

TEST_F(InputRowsTest, ChecksBeforeTheRowGroupIsSetDoNotFail) {
    // With both names empty there is no caption or box to find. The checks must still show their
    // messages, with gaps where those texts would stand.
    fw::Obj_Txm.clear();
    fw::Obj_Txt.clear();
    services->answers.push_back(svc::kAnswerCancel);
    fw::Inp_Chk_OK(1, 5);
    fw::Inp_NG(1, -5);
    ASSERT_EQ(services->boxes.size(), 2u);
    EXPECT_EQ(services->boxes[0].prompt, " = 5 でも  OK ?");
    // The queued Cancel went to the question, and the refusal after it leaves Ans_OK at 2.
    EXPECT_EQ(fw::Ans_OK, 2);
    EXPECT_EQ(services->boxes[1].prompt, std::string(" =    です") + kRetry);
}

TEST_F(InputRowsTest, FocusHandlersSkipRowsBeyondTheTables) {
    fw::AN_Mode = -1;
    ctl(fw::names::lblSousa, 3).setText("");
    fw::Inp_GotFocus(500);
    fw::Inp_LostFocus(500);
    fw::Inp_E_GotFocus(-7);
    fw::Inp_E_LostFocus(-7);
    EXPECT_EQ(ctl(fw::names::lblSousa, 3).text(), "");
}

// ---- the curve-fitting calculators' X/Y group ----

void designCurveForm(pm::Page& p) {
    for (int i = 1; i <= 2; ++i) {
        p.add(pm::ControlKind::TextBox, fw::names::txmInp_E, i).setText(i == 1 ? "X" : "Y");
        p.add(pm::ControlKind::TextBox, fw::names::txtInp_E, i);
    }
    for (int k = 1; k <= 3; ++k) {
        p.add(pm::ControlKind::TextBox, fw::names::txtINPx, k);
        p.add(pm::ControlKind::TextBox, fw::names::txtINPy, k);
    }
    p.add(pm::ControlKind::Label, fw::names::lblSousa, 3);
    p.add(pm::ControlKind::Label, fw::names::lblUse).setText("採用");
    p.add(pm::ControlKind::Frame, fw::names::fraInp_E).setVisible(false);
    p.add(pm::ControlKind::Frame, fw::names::fraRef);
    p.add(pm::ControlKind::Label, fw::names::lblMOJIwidth);
}

class CurveInputTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Comes after the base set-up, which makes page current. From here the framework works on
        // form instead.
        fw::MainForm = fw::PubObj = &form;
        fw::nInp_E = 2;
        fw::Wire_txtInp_E(form);
        // Records the key of each guidance call, so a test can check which row asked for it and in
        // what order.
        fw::Sousa_Hook = [this](const std::string& step) { steps.push_back(step); };
    }
    // Takes for granted that designCurveForm created the control: find's result is used without
    // the null check that ctl makes.
    pm::Control& at(std::string_view name, int index = -1) { return *form.find(name, index); }

    pm::Page form{"CurveForm", designCurveForm};
    std::vector<std::string> steps;
};

TEST_F(CurveInputTest, FocusMarksTheRowAndCallsTheGuidance) {
    form.setFocus(at(fw::names::txtInp_E, 2));
    EXPECT_EQ(steps, std::vector<std::string>{"Inp_E 2"});
    EXPECT_TRUE(at(fw::names::txmInp_E, 2).font().bold);
    EXPECT_FALSE(at(fw::names::txmInp_E, 1).font().bold);
    // Both captions are blue whichever row has the focus. Only the bold type marks the current
    // one.
    EXPECT_EQ(at(fw::names::txmInp_E, 1).foreColor(), pm::kBlue);
    EXPECT_EQ(at(fw::names::txmInp_E, 2).foreColor(), pm::kBlue);
    EXPECT_EQ(at(fw::names::txtInp_E, 2).backColor(), kCyan);

    at(fw::names::fraRef).setVisible(true);
    // Moving to row 1 raises row 2's LostFocus as well, so this one step checks both the new mark
    // and the removal of the old one.
    form.setFocus(at(fw::names::txtInp_E, 1));
    EXPECT_EQ(steps.back(), "Inp_E 1");
    EXPECT_FALSE(at(fw::names::txmInp_E, 2).font().bold);
    EXPECT_EQ(at(fw::names::txtInp_E, 2).backColor(), kWhite);
    EXPECT_FALSE(at(fw::names::fraRef).visible());
    EXPECT_TRUE(at(fw::names::txmInp_E, 1).font().bold);
}

TEST_F(CurveInputTest, SecondGroupShowsItsHintOnlyInGuidanceMode) {
    fw::Inp_E_Def(1) = 2.5f;
    at(fw::names::lblSousa, 3).setText("");
    // Calls the handler directly with AN_Mode still 0: the box takes the focus colour, but the
    // guide line stays empty.
    fw::Inp_E_GotFocus(1);
    EXPECT_EQ(at(fw::names::lblSousa, 3).text(), "");
    EXPECT_EQ(at(fw::names::txtInp_E, 1).backColor(), kCyan);
    fw::AN_Mode = -1;
    fw::Inp_E_GotFocus(1);
    EXPECT_EQ(at(fw::names::lblSousa, 3).text(), fw::defaultHint(2.5f));
    at(fw::names::lblSousa, 3).setText("残る");
    at(fw::names::fraRef).setVisible(true);
    fw::Inp_E_LostFocus(1);
    EXPECT_EQ(at(fw::names::lblSousa, 3).text(), "残る");  // this group leaves the guide lines
    EXPECT_EQ(at(fw::names::txtInp_E, 1).backColor(), kWhite);
    EXPECT_FALSE(at(fw::names::fraRef).visible());
}

TEST_F(CurveInputTest, ResetSortsTheListAndAsksForTheFirstValueAgain) {
    // The list is sorted by X and each Y moves with its X: 3, 1, 2 becomes 1, 2, 3, and the Y
    // values follow as 300, .25, -1234567.
    const char* xs[] = {"3", "1", "2"};
    const char* ys[] = {"-1234567", "300", ".25"};
    for (int k = 1; k <= 3; ++k) {
        at(fw::names::txtINPx, k).setText(xs[k - 1]);
        at(fw::names::txtINPy, k).setText(ys[k - 1]);
    }
    at(fw::names::txtInp_E, 1).setText("7");
    at(fw::names::txtInp_E, 2).setText("8");
    // Something has to be on the page for the reset to be seen clearing the drawing.
    form.line(0, 0, 10, 10, 0);
    // Inp_E_Reset reaches the sort through this hook, which supplies the number of list rows.
    fw::INP_Sort_Show_Hook = [] { fw::INP_Sort_Show(3); };
    fw::Inp_E_Reset();
    const char* sortedX[] = {"       1", "       2", "       3"};
    // Y in full: the sign and every digit of -1234567 stay.
    const char* sortedY[] = {"     300", "       0.25", "-1234567"};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(at(fw::names::txtINPx, k).text(), sortedX[k - 1]) << k;
        EXPECT_EQ(at(fw::names::txtINPy, k).text(), sortedY[k - 1]) << k;
    }
    EXPECT_TRUE(form.displayList().empty());
    EXPECT_FALSE(at(fw::names::lblUse).visible());
    EXPECT_TRUE(at(fw::names::fraInp_E).visible());
    EXPECT_EQ(at(fw::names::txtInp_E, 1).text(), "");
    EXPECT_EQ(at(fw::names::txtInp_E, 2).text(), "");
    EXPECT_EQ(form.focus(), &at(fw::names::txtInp_E, 1));
}

TEST_F(CurveInputTest, SortShowLeavesAnEmptyListAlone) {
    at(fw::names::txtINPx, 1).setText("5");
    form.line(0, 0, 10, 10, 0);
    // A count of zero or below must neither reformat "5" to "       5" nor clear the drawn line.
    fw::INP_Sort_Show(0);
    fw::INP_Sort_Show(-2);
    EXPECT_EQ(at(fw::names::txtINPx, 1).text(), "5");
    EXPECT_FALSE(form.displayList().empty());
}

// A window wired with the shared input-row handlers, driven while another
// page is current (a graph page left open).
class WiredRowsTest : public MainWindowTest {
protected:
    // Wires page with callbacks that record their calls. For each Enter, current stores fw::PubObj
    // as the callback saw it, which tells whether the page was made current first.
    void wire(bool asCommand, bool hidesReference) {
        fw::wireInputRows(page, {.sousa = [this](const std::string& key) { keys.push_back(key); },
                                 .enter =
                                     [this](int i) {
                                         entered.push_back(i);
                                         current.push_back(fw::PubObj);
                                     },
                                 .enterAsCommand = asCommand,
                                 .leaveHidesReference = hidesReference});
    }

    pm::Page other{"Other"};
    std::vector<std::string> keys;
    std::vector<int> entered;
    std::vector<pm::Page*> current;
};

TEST_F(WiredRowsTest, FocusRunsTheGuideThenTheSharedFocusHandler) {
    wire(false, false);
    page.setFocus(ctl(fw::names::txtInp, 2));
    EXPECT_EQ(keys, std::vector<std::string>{"txtInp2"});
    EXPECT_EQ(ctl(fw::names::txtInp, 2).backColor(), kCyan);
    ctl(fw::names::lblSousa, 3).setText("案内");
    page.setFocus(ctl(fw::names::txtEsc));
    EXPECT_EQ(ctl(fw::names::txtInp, 2).backColor(), kWhite);
    EXPECT_EQ(ctl(fw::names::lblSousa, 3).text(), "");
}

TEST_F(WiredRowsTest, EnterAloneReachesTheWindowAndIsDropped) {
    for (bool asCommand : {false, true}) {
        SCOPED_TRACE(asCommand ? "as a command" : "directly");
        entered.clear();
        current.clear();
        // The second pass wires the same page again. The single 3 expected in entered shows that
        // new wiring replaces the old handlers and does not add to them.
        wire(asCommand, false);
        // Set again in each pass, because an Enter run as a command makes page current.
        fw::PubObj = &other;
        // raiseKey returns the key as the handlers left it: '5' comes back unchanged, and Enter
        // comes back as 0.
        EXPECT_EQ(page.raiseKey(fw::names::txtInp, 3, '5'), '5');
        EXPECT_EQ(page.raiseKey(fw::names::txtInp, 3, pm::kKeyEnter), 0);
        EXPECT_EQ(entered, std::vector<int>{3});
        // Only a command makes the window current first.
        EXPECT_EQ(current, std::vector<pm::Page*>{asCommand ? &page : &other});
    }
}

TEST_F(WiredRowsTest, LeavingARowHidesTheWindowsReferenceOnlyWhenAsked) {
    for (bool hides : {false, true}) {
        wire(false, hides);
        page.setFocus(ctl(fw::names::txtInp, 1));
        ctl(fw::names::fraRef).setVisible(true);
        // With another page current, the frame on page can only be hidden by wiring that acts on
        // the row's own page, which is what leaveHidesReference asks for.
        fw::PubObj = &other;
        page.setFocus(ctl(fw::names::txtEsc));
        EXPECT_EQ(ctl(fw::names::fraRef).visible(), !hides);
        // Makes page current again before the next pass wires it and moves the focus.
        fw::PubObj = &page;
    }
}

TEST_F(WiredRowsTest, AnyKeyInTheFirstRowHidesTheLowerGuideLinesWhenAsked) {
    for (bool hides : {false, true}) {
        SCOPED_TRACE(hides ? "asked" : "not asked");
        // An empty sousa is allowed and means that no guidance is called. The key used below is a
        // plain '5', so the hiding does not depend on Enter.
        fw::wireInputRows(page, {.sousa = {}, .enter = [](int) {}, .firstRowKeyHidesGuide = hides});
        ctl(fw::names::lblSousa, 5).setVisible(true);
        page.raiseKey(fw::names::txtInp, 2, '5');
        EXPECT_TRUE(ctl(fw::names::lblSousa, 5).visible()) << "row 2 leaves the guide";
        page.raiseKey(fw::names::txtInp, 1, '5');
        EXPECT_EQ(ctl(fw::names::lblSousa, 5).visible(), !hides);
    }
}

TEST_F(WiredRowsTest, WithoutAnEnterRoutineTheKeysStayTheWindows) {
    bool own = false;
    page.onKey(fw::names::txtInp, [&own](int, int&) { own = true; });
    // With no enter callback the wiring leaves the key handler registered just before in place.
    fw::wireInputRows(page, {.sousa = {}});
    page.raiseKey(fw::names::txtInp, 1, pm::kKeyEnter);
    EXPECT_TRUE(own);
}

TEST_F(InputRowsTest, RowValueReadsTheBoxAndIsZeroWithoutOne) {
    ctl(fw::names::txtInp, 1).setText("  12.5");
    ctl(fw::names::txtInp, 2).setText("abc");
    EXPECT_FLOAT_EQ(fw::rowValue(page, 1), 12.5f);
    EXPECT_FLOAT_EQ(fw::rowValue(page, 2), 0);
    // A row without a box reads as 0, the same as text that is not a number.
    EXPECT_FLOAT_EQ(fw::rowValue(page, 99), 0);
}

TEST_F(InputRowsTest, DefaultsWrittenIntoTheirBoxes) {
    fw::Inp_Def(1) = 1500;
    fw::Inp_Def(2) = 0.25f;
    // Keta8 ends the integer part in column eight and writes the leading zero. Plain is the bare
    // number text, so 0.25 becomes ".25".
    for (auto [form, first, second] :
         {std::tuple{fw::BoxText::Keta8, "    1500", "       0.25"}, std::tuple{fw::BoxText::Plain, "1500", ".25"}}) {
        fw::writeDefaults(page, 2, form);
        EXPECT_EQ(ctl(fw::names::txtInp, 1).text(), first);
        EXPECT_EQ(ctl(fw::names::txtInp, 2).text(), second);
    }
    ctl(fw::names::txtInp, 3).setText("kept");
    // Uses the default form, which is Keta8, and overwrites text already in the box. Asking for
    // nine rows is harmless, since those without a box are skipped.
    fw::writeDefaults(page, 9);
    EXPECT_EQ(ctl(fw::names::txtInp, 3).text(), "      20") << "Form_Ini's default of row 3";
}

// Enter's first steps on row 1 (default 1000): which boxes take the default.
TEST_F(InputRowsTest, EnterBeginsWithTheDefaultOfAnEmptyBox) {
    struct Case {
        const char* typed;
        fw::EmptyBox empty;
        float flag;
        int16_t anMode;
        const char* after;
    };
    // NoText fills only a truly empty box, while Blank also counts spaces as empty. The default
    // goes in as plain "1000", and typed text such as " 25" is not reformatted.
    const Case cases[] = {
        {"", fw::EmptyBox::NoText, -1, 0, "1000"},  {"", fw::EmptyBox::NoText, 0, -1, "1000"},
        {"", fw::EmptyBox::NoText, 0, 0, ""},       {"  ", fw::EmptyBox::NoText, -1, 0, "  "},
        {"  ", fw::EmptyBox::Blank, -1, 0, "1000"}, {" 25", fw::EmptyBox::Blank, -1, -1, " 25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "typed '" << c.typed << "'");
        fw::Inp_Def_Flag(1) = c.flag;
        fw::AN_Mode = c.anMode;
        // A wrong group name, the focus colour and a visible guide line are set up on purpose, so
        // each later check shows a change made by beginRowEntry.
        fw::Obj_Txt = "other";
        pm::Control& box = ctl(fw::names::txtInp, 1);
        box.setText(c.typed);
        box.setBackColor(kCyan);
        ctl(fw::names::lblSousa, 5).setVisible(true);
        fw::beginRowEntry(box, 1, c.empty);
        EXPECT_EQ(box.text(), c.after);
        EXPECT_EQ(box.backColor(), kWhite);
        EXPECT_EQ(fw::Obj_Txt, fw::names::txtInp);
        EXPECT_EQ(fw::Obj_Txm, fw::names::txmInp);
        EXPECT_FALSE(ctl(fw::names::lblSousa, 5).visible());
    }
}

TEST_F(InputRowsTest, FocusGoesToTheFirstEmptyRow) {
    ctl(fw::names::txtInp, 1).setText("1");
    ctl(fw::names::txtInp, 2).setText("  ");
    ctl(fw::names::txtInp, 3).setText("");
    page.setFocus(ctl(fw::names::txtEsc));
    // Blank stops at row 2 with its two spaces. The call without that argument passes over them
    // and stops at row 3.
    EXPECT_TRUE(fw::focusFirstEmptyRow(page, 3, fw::EmptyBox::Blank));
    EXPECT_EQ(page.focus(), &ctl(fw::names::txtInp, 2));
    EXPECT_TRUE(fw::focusFirstEmptyRow(page, 3));
    EXPECT_EQ(page.focus(), &ctl(fw::names::txtInp, 3)) << "spaces are text";
    ctl(fw::names::txtInp, 3).setText("3");
    page.setFocus(ctl(fw::names::txtEsc));
    EXPECT_FALSE(fw::focusFirstEmptyRow(page, 9)) << "rows past the last box are skipped";
    EXPECT_EQ(page.focus(), &ctl(fw::names::txtEsc));
}

TEST_F(InputRowsTest, FocusGoesToTheFirstRowWithoutAPositiveValue) {
    // What a refused entry leaves in its box reads as no value: 0, a number
    // below the single range (0 in single) and one above it (infinite).
    struct Case {
        const char* text;
        bool lacking;
    };
    const Case cases[] = {{"", true},   {"  ", true},  {"       0", true}, {"1e-50", true},  {"1e50", true},
                          {"-3", true}, {"abc", true}, {"  2.5", false},   {"1e-30", false}, {"3e38", false}};
    ctl(fw::names::txtInp, 1).setText("1");
    for (const Case& c : cases) {
        ctl(fw::names::txtInp, 2).setText(c.text);
        // Row 3 is empty but lies outside the two rows searched, so an accepted row 2 must leave
        // the focus on txtEsc.
        ctl(fw::names::txtInp, 3).setText("");
        page.setFocus(ctl(fw::names::txtEsc));
        EXPECT_EQ(fw::focusFirstRowWithoutPositiveValue(page, 2), c.lacking) << '"' << c.text << '"';
        EXPECT_EQ(page.focus(), c.lacking ? &ctl(fw::names::txtInp, 2) : &ctl(fw::names::txtEsc))
            << '"' << c.text << '"';
    }
    // Row 2 still holds 3e38 from the last case, so widening the search to three rows finds the
    // empty row 3.
    EXPECT_TRUE(fw::focusFirstRowWithoutPositiveValue(page, 3));
    EXPECT_EQ(page.focus(), &ctl(fw::names::txtInp, 3));
}

TEST(RowsWithDefaults, EveryRowOffersItsDefault) {
    // Row 4 is set to 0 beforehand to show that rowsWithDefaults(3) stops after row 3.
    fw::Inp_Def_Flag(4) = 0;
    fw::rowsWithDefaults(3);
    EXPECT_EQ(fw::nInp, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(fw::Inp_Def_Flag(i), -1) << i;
    EXPECT_EQ(fw::Inp_Def_Flag(4), 0);
}

TEST_F(InputRowsTest, AnUnusualValueStandsOnlyWhenTheUserTakesIt) {
    fw::Obj_Txm = fw::names::txmInp;
    fw::Obj_Txt = fw::names::txtInp;
    for (int answer : {svc::kAnswerOk, svc::kAnswerCancel}) {
        services->answers.push_back(answer);
        // confirmUnusual turns the reply into a bool: true for OK, false for Cancel.
        EXPECT_EQ(fw::confirmUnusual(1, 20000), answer == svc::kAnswerOk);
        EXPECT_EQ(services->boxes.back().prompt, " 荷重 = 20000 でも  OK ?");
    }
}

TEST_F(InputRowsTest, ARefusedValueNamedAsTyped) {
    fw::Obj_Txm = fw::names::txmInp;
    fw::Obj_Txt = fw::names::txtInp;
    ctl(fw::names::txtInp, 2).setText("  12  ");
    // 12 is finite, so the refusal quotes the box without its outer spaces and puts the focus back
    // in the row.
    fw::refuseAsTyped(2, 12);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, std::string(" 長さ =  12  です") + kRetry);
    EXPECT_EQ(page.focus(), &ctl(fw::names::txtInp, 2));
}

}  // namespace
