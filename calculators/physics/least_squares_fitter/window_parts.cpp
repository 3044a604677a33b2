/*
 * Gives the window's other code access to Form1's controls by name and index, all through ctl. A
 * control that Form1 lacks is passed over, and its text reads as empty.
 */
#include "window_parts.h"

#include "fw/control_names.h"
#include "fw/tables.h"
#include "least_squares_fitter.h"

namespace least_squares_fitter {

pm::Control* ctl(const std::string& name, int index) { return Form1.find(name, index); }

void show(const std::string& name, bool visible, int index) {
    if (pm::Control* c = ctl(name, index)) c->setVisible(visible);
}

void setText(const std::string& name, const std::string& text, int index) {
    if (pm::Control* c = ctl(name, index)) c->setText(text);
}

std::string textOf(const std::string& name, int index) {
    pm::Control* c = ctl(name, index);
    return c ? c->text() : std::string();
}

void focus(const std::string& name, int index) {
    if (pm::Control* c = ctl(name, index)) Form1.setFocus(*c);
}

// "  12 " has its first non-blank at 2 and its last at 3, giving "12". Only the plain space counts
// as blank.
std::string trimmedText(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int pointCount() { return fw::Ei_MAX; }

// With the boxes blank, the next Typ_Show on two or more points stops at txtNo(1) and focuses it.
void emptyRangeBoxes() {
    for (int i = 1; i <= 2; ++i) {
        setText("txtNo", "", i);
        setText("txtHani", "", i);
    }
}

void unsetTypes() {
    for (int t = 0; t <= 10; ++t)
        if (pm::Control* o = ctl("optTyp", t)) o->setValue(0);
}

void chooseType(int t) {
    Typ_No = t;
    show(fw::names::fraInp_E, false);
    show(fw::names::cmdCalc, true);
}

}  // namespace least_squares_fitter
