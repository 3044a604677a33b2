/*
 * Lays out a window of four input boxes and two buttons, and shows the sorted points on its page.
 * Loading the page runs the framework's start-up, with the list building and printing handed over
 * as its reset step. The Print button sends the page as it stands and does not rebuild the list.
 */
#include "form1.h"

#include <string>

#include "evaluation_points.h"
#include "fw/convert.h"
#include "fw/ctl.h"
#include "fw/number_text.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/typed_numbers.h"
#include "program.h"
#include "svc/services.h"

namespace Kq {
namespace {

using pm::ControlKind;

constexpr double kListTop = 20;
constexpr int kIndexColumn = 30;
constexpr int kValueColumn = 40;

// A labelled box: the label left of it, both in one row.
struct Box {
    const char* name;
    const char* label;
    const char* text;
    double top;
};
// clang-format off
constexpr Box kBoxes[] = {
    {"txtU12", "U12",      "1000", 20},
    {"txtU14", "U14",      "3000", 28},
    {"txtU15", "U15",      "3523", 36},
    {"txtNkq", "分割個数", "32",   44},
};
// clang-format on

float boxValue(const char* name) {
    pm::Control* box = fw::Ctl(name);
    return fw::boxValue(box);
}

// Builds the list from the boxes as they stand at load, and prints it.
void showList() {
    // Kept as a double so that a fraction such as 32.5 reaches Kq_List and is refused there, not
    // cut to 32. After a refusal nothing is printed.
    const double n = fw::boxNumber(fw::Ctl("txtNkq"));
    if (Kq_List(boxValue("txtU12"), boxValue("txtU14"), boxValue("txtU15"), n)) Kq_Print();
}

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    for (const Box& b : kBoxes) {
        // Skips the three letters "txt", so "txtU12" gets the label "lblU12"; a name in kBoxes
        // needs that prefix.
        auto& label = p.add(ControlKind::Label, std::string("lbl") + (b.name + 3));
        label.setText(b.label);
        label.move(120, b.top + 1, 18, 5);
        auto& box = p.add(ControlKind::TextBox, b.name);
        box.setText(b.text);
        box.move(140, b.top, 25, 6);
    }
    auto& print = p.add(ControlKind::CommandButton, "cmdPrint");
    print.setText("Print");
    print.move(120, 56, 20, 8);
    auto& end = p.add(ControlKind::CommandButton, "cmdEnd");
    end.setText("End");
    end.move(145, 56, 20, 8);

    p.on(pm::Event::Load, "",
         [](int) { fw::Start_Up(Form1, fw::StartUpSteps{.program = kProgram, .title = kTitle, .reset = showList}); });
    p.on(pm::Event::Click, "cmdPrint", [](int) { svc::services().printPage(Form1); });
    p.on(pm::Event::Click, "cmdEnd", [](int) { svc::services().endProgram(); });
}

}  // namespace

// Writes to the page in fw::PubObj, not to Form1 directly, and does nothing while that is null.
// The count comes from Kq_(0), so Kq_List has to run first.
void Kq_Print() {
    pm::Page* page = fw::PubObj;
    if (!page) return;
    const int count = static_cast<int>(Kq_(0));
    page->setCurrentY(kListTop);
    for (int i = 1; i <= count; ++i) {
        page->tab(kIndexColumn);
        // false keeps the line open for the point beside its index; true ends the line.
        page->print(fw::NumTextSigned(i), false);
        page->tab(kValueColumn);
        page->print(fw::NumTextSigned(Kq_(i)), true);
    }
    page->print("", true);
    page->tab(kIndexColumn);
    page->print("Kq_(0) = " + fw::NumTextSigned(count), true);
}

pm::Page Form1("Form1", design);

}  // namespace Kq
