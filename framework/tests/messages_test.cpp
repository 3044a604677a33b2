/*
 * Checks the framework's message boxes against a headless service that records title, prompt and
 * style. The Msg_ routines join name and value pairs into one prompt, and their last argument is
 * the title. Stop_Pro shows its box and then ends the program, which arrives here as
 * svc::ProgramEnded. Each test creates its own ScopedHeadless, so its list of boxes starts empty.
 */
#include "fw/messages.h"

#include <gtest/gtest.h>

#include "fw/program.h"
#include "fw/variant.h"
#include "svc/headless.h"

namespace {

TEST(Messages, NameValueLinesAreSeparatedByAnEmptyLine) {
    svc::ScopedHeadless h;
    fw::Msg_2("Imin", 5, "Imax", 3, "Sub Sort_V");
    ASSERT_EQ(h->boxes.size(), 1u);
    EXPECT_EQ(h->boxes[0].title, "Sub Sort_V");
    EXPECT_EQ(h->boxes[0].prompt, "Imin = 5\r\rImax = 3");
    EXPECT_EQ(h->boxes[0].style, svc::kOkOnly);
}

TEST(Messages, ValuesShowInTheTextOfTheirType) {
    svc::ScopedHeadless h;
    // The single is formatted as a single. Widened to a double first, it would show as
    // .100000001490116.
    fw::Msg_1("a", 0.1f, "T");
    fw::Msg_1("b", 0.1, "T");
    fw::Msg_1("c", std::string("text"), "T");
    fw::Msg_1("d", -0.5f, "T");
    fw::Msg_1("e", static_cast<int16_t>(-7), "T");
    fw::Msg_1("f", true, "T");
    ASSERT_EQ(h->boxes.size(), 6u);
    EXPECT_EQ(h->boxes[0].prompt, "a = .1");
    EXPECT_EQ(h->boxes[1].prompt, "b = .1");
    EXPECT_EQ(h->boxes[2].prompt, "c = text");
    EXPECT_EQ(h->boxes[3].prompt, "d = -.5");
    EXPECT_EQ(h->boxes[4].prompt, "e = -7");
    EXPECT_EQ(h->boxes[5].prompt, "f = True");
}

TEST(Messages, SevenPairsInOrder) {
    svc::ScopedHeadless h;
    fw::Msg_7("a", 1, "b", 2, "c", 3, "d", 4, "e", 5, "f", 6, "g", 7, "Sub X");
    // An empty string still takes its place: "y = " keeps the space after the equals sign.
    fw::Msg_3("x", 1.5, "y", "", "z", 0, "Sub Y");
    ASSERT_EQ(h->boxes.size(), 2u);
    EXPECT_EQ(h->boxes[0].prompt, "a = 1\r\rb = 2\r\rc = 3\r\rd = 4\r\re = 5\r\rf = 6\r\rg = 7");
    EXPECT_EQ(h->boxes[1].prompt, "x = 1.5\r\ry = \r\rz = 0");
    EXPECT_EQ(h->boxes[1].title, "Sub Y");
}

TEST(Messages, StopProEndsTheProgram) {
    svc::ScopedHeadless h;
    fw::selectProgram(fw::Program{"some_calculator"});
    // The box is recorded before the exception leaves, so its text can still be checked.
    EXPECT_THROW(fw::Stop_Pro("Calc 3"), svc::ProgramEnded);
    ASSERT_EQ(h->boxes.size(), 1u);
    EXPECT_EQ(h->boxes[0].prompt, "STOP in Calc 3");
    // The title is the name of the selected program, not of the routine that stopped.
    EXPECT_EQ(h->boxes[0].title, "some_calculator");
    EXPECT_THROW(fw::Stop_Pro(2.5f), svc::ProgramEnded);
    EXPECT_EQ(h->boxes[1].prompt, "STOP in 2.5");
}

TEST(Messages, RetiredLineRoutinesOnlyRemind) {
    svc::ScopedHeadless h;
    fw::Line_X(10, 20, 30, 0.9);
    fw::Line_Y(10, 20, 30, 0.9);
    ASSERT_EQ(h->boxes.size(), 2u);
    EXPECT_EQ(h->boxes[0].title, "Sub Line_X");
    EXPECT_EQ(h->boxes[0].prompt, "LineX に変更して Co を LineColor にし トップに して下さい");
    EXPECT_EQ(h->boxes[1].title, "Sub Line_Y");
    EXPECT_EQ(h->boxes[1].prompt, "LineY に変更して Lin を LineColor にし トップに して下さい");
}

TEST(Messages, OlderFrameworkLineReminderEndsTheProgram) {
    svc::ScopedHeadless h;
    // Under this variant the same calls show other wording and then end the program, where the
    // default only reminds and returns.
    fw::selectVariant(fw::variantWith(fw::preset::olderEditionWithOlderPen));
    EXPECT_THROW(fw::Line_X(0, 0, 0, 0), svc::ProgramEnded);
    EXPECT_THROW(fw::Line_Y(0, 0, 0, 0), svc::ProgramEnded);

    ASSERT_EQ(h->boxes.size(), 2u);
    EXPECT_EQ(h->boxes[0].title, "Sub Line_X");
    EXPECT_EQ(h->boxes[0].prompt, "LinX に変更して Lin を LineColor にし トップに して下さい");
    EXPECT_EQ(h->boxes[1].title, "Sub Line_Y");
    EXPECT_EQ(h->boxes[1].prompt, "LinY に変更して Lin を LineColor にし トップに して下さい");
}

}  // namespace
