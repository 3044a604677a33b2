// The length rows refuse what a beam cannot have, on Enter and again when
// the check re-reads a box changed without Enter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pm/page.h"
#include "pm/user_input.h"
#include "span_load_checker.h"
#include "svc/headless.h"

namespace {

using span_load_checker::Form1;

// The tail shared by the refusal prompts; the line breaks at its front leave the offending value
// on a line of its own.
const std::string kRetry = "\r\r適正値を入力して下さい";

// The cast is unchecked: it holds only while the installed services are the headless ones.
svc::HeadlessServices& services() { return static_cast<svc::HeadlessServices&>(svc::services()); }

// Keeps the order of showing, so comparing the whole vector also catches an extra or a missing
// box.
std::vector<std::string> prompts() {
    std::vector<std::string> out;
    for (const svc::ShownBox& b : services().boxes) out.push_back(b.prompt);
    return out;
}

// Types as a user would. The box is emptied first because it may already hold text that would mix
// with the typed value, and Enter is what sets off the row's check. The row must exist, since the
// result of find is dereferenced at once.
void row(int i, const std::string& text) {
    pm::Control& box = *Form1.find("txtInp", i);
    box.setText("");
    pm::user::type(box, text);
    pm::user::key(box, pm::kKeyEnter);
}

TEST(SpanLoadCheckerLengths, ImpossibleLengthsAreRefusedAndKeepTheFocus) {
    struct Case {
        int row;
        const char* text;
        std::string box;  // "" for none
    };
    // The zero for row 1 is the accepted counterpart: an overhang may be 0, the span may not.
    const Case cases[] = {
        {1, "-100", "支点左長さ =  -100  です" + kRetry}, {1, "0", ""},  // no left overhang
        {2, "0", "支点間距離 = 0 です" + kRetry},         {2, "-2000", "支点間距離 =  -2000  です" + kRetry},
        {3, "-1", "支点右長さ =  -1  です" + kRetry},
    };
    for (const Case& c : cases) {
        // A fresh window for each case keeps a refused value out of the next one. The boxes are
        // cleared after show, so that only those raised by the typed row are compared.
        Form1.unloadQuietly();
        Form1.show();
        services().boxes.clear();
        row(c.row, c.text);
        // An empty text expects no box at all, not one box with an empty prompt.
        EXPECT_EQ(prompts(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.row << " " << c.text;
        if (!c.box.empty()) {
            EXPECT_EQ(Form1.focus(), Form1.find("txtInp", c.row)) << c.row << " " << c.text;
        }
    }
}

// The load kinds take this window's captions of the magnitude box.
TEST(SpanLoadCheckerLengths, EachLoadKindTakesTheWindowsCaption) {
    Form1.unloadQuietly();
    Form1.show();
    row(1, "1000");
    row(2, "2000");
    row(3, "500");
    // Kinds count from 1 and the array from 0, hence kind - 1 below.
    const char* const captions[] = {"負荷(N)", "負荷(N/m)", "負荷 N*m"};
    for (int kind = 1; kind <= 3; ++kind) {
        pm::user::click(*Form1.find("optTyp", kind));
        EXPECT_EQ(Form1.find("txmInp_E", 1)->text(), captions[kind - 1]) << kind;
    }
}

}  // namespace
