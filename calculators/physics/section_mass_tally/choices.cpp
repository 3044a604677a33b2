/*
 * Turns the user's clicks and entries into the shared choices and opens the next frame. A steel
 * section goes from family to size, or for flat bar from thickness to width; another material goes
 * from specific gravity to shape and dimensions. Both paths end in Inp_E_Show, which asks for the
 * remaining input. A handler that changes an earlier choice drops the later ones and empties
 * length and count, so that an old entry is not combined with a new section. A frame still to be
 * answered is red; an answered one stays visible in the normal colour.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "catalogs/catalog_table.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "resets/registry.h"
#include "section_mass_tally.h"
#include "svc/services.h"
#include "weights.h"
#include "window.h"

namespace section_mass_tally {

Choices choices;

namespace {

void resetChoices() { choices = {}; }
RESETS_ENTRY("section_mass_tally choices", resets::Layer::Programs, &resetChoices);

namespace names = fw::names;

// Size-list frames: its top for most families; the longest lists, the
// H-sections' (41 places) and the rectangular pipes', start at the kind
// frame's top, below the guide lines, so that they end on the page. The
// list's first option and pitch.
constexpr double kYobiTop = 28, kHSectionTop = 11, kRectPipeTop = 11;
constexpr double kYobiFirst = 8;
// Number of optYobi options on the page; a longer list is cut to it.
constexpr int kSizePlaces = 41;

void emptyLengthAndCount() {
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* b = find(names::txtInp_E, i)) b->setText("");
}

}  // namespace

// Null when Form1 has no such control, so callers test the result before using it.
pm::Control* find(std::string_view name, int index) { return Form1.find(name, index); }

void show(std::string_view name, bool visible, int index) {
    if (pm::Control* c = find(name, index)) c->setVisible(visible);
}

// Also makes the frame visible, so calling it with red false keeps an answered frame on view
// instead of hiding it.
void waiting(std::string_view frame, bool red) {
    if (pm::Control* f = find(frame)) {
        f->setForeColor(fw::Color_N(red ? 1 : 9));
        f->setVisible(true);
    }
}

// Clears the marks from first to last; an index without a control is skipped.
void unset(std::string_view name, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (pm::Control* o = find(name, i)) o->setValue(0);
}

void kindClick(int k) {
    if (k < 1 || k > 2) return;
    // Comes before choices.kind is set, so that clearing cannot undo the new choice.
    Choice_Clear();
    fw::Sousa_Hide_5();
    choices.kind = k;
    waiting("fraShurui", false);
    if (k == 1) {
        // The marks of the list about to open are removed, as the user has to choose again.
        unset("optKatakou", 1, 11);
        show("fraOther", false);
        waiting("fraKatakou", true);
        Sousa("optShurui_1");
    } else {
        unset("optMat", 1, 7);
        show("fraKatakou", false);
        waiting("fraOther", true);
        Sousa("optShurui_2");
    }
}

void familyClick(int k) {
    if (k < 1 || k > 11) return;
    choices.family = k;
    // Row, thickness and width belong to the former family and would point into the wrong list.
    choices.row = 0;
    choices.thickness = choices.width = 0;
    emptyLengthAndCount();
    show("fraInpE", false);
    waiting("fraKatakou", false);
    unset("optMat", 1, 7);
    // Family 1 has no size list: thickness and width are asked for separately, so the size frame
    // is hidden.
    if (k == 1) {
        Sousa("optKatakou_1");
        show("fraYobi", false);
        show("fraB", false);
        unset("optT", 1, 9);
        waiting("fraT", true);
        return;
    }
    Sousa("optKatakou_2");
    show("fraT", false);
    show("fraB", false);
    const Family& f = family(k);
    const int n = std::min(catalogs::itemCount(*f.table), kSizePlaces);
    pm::Control* frame = find("fraYobi");
    if (frame) {
        frame->setTop(k == kHSection ? kHSectionTop : k == kRectPipe ? kRectPipeTop : kYobiTop);
        // The frame is made just high enough for the n sizes shown.
        frame->setHeight(kYobiFirst + kPitch * n + 1.5);
    }
    if (pm::Control* header = find("txmYobi")) header->setText(f.header);
    for (int i = 1; i <= kSizePlaces; ++i) {
        pm::Control* o = find("optYobi", i);
        if (!o) continue;
        o->setValue(0);
        // Options beyond the family's last size stay on the page but are hidden.
        o->setVisible(i <= n);
        if (i <= n) o->setText(sizeCaption(k, i));
    }
    waiting("fraYobi", true);
}

void thicknessClick(int t) {
    if (t < 1 || t > 9) return;
    choices.thickness = t;
    // The widths on offer depend on the thickness, so a width chosen earlier no longer counts.
    choices.width = 0;
    emptyLengthAndCount();
    show("fraInpE", false);
    waiting("fraT", false);
    const WidthRun run = flatWidthRun(t);
    for (int b = 1; b <= 17; ++b) {
        pm::Control* o = find("optB", b);
        if (!o) continue;
        o->setValue(0);
        o->setVisible(b <= run.count);
        // run.first is the entry just before the run: if it were 10, option 1 would show width 11.
        if (b <= run.count) o->setText(flatWidthCaption(run.first + b));
    }
    if (pm::Control* frame = find("fraB")) frame->setHeight(kFirst + kPitch * run.count + 1.5);
    waiting("fraB", true);
    Sousa("optT");
}

void widthClick(int b) {
    // The limit depends on the thickness, so choices.thickness must be set first. The stored width
    // is the position within the run.
    if (b < 1 || b > flatWidthRun(choices.thickness).count) return;
    choices.width = b;
    waiting("fraB", false);
    Inp_E_Show();
}

void sizeClick(int i) {
    if (i < 1 || i > kSizePlaces) return;
    // The option number is kept as the row, the same number that sizeCaption was given for its
    // text.
    choices.row = i;
    emptyLengthAndCount();
    waiting("fraYobi", false);
    Inp_E_Show();
}

void materialClick(int k) {
    if (k < 1 || k > kOtherMaterial) return;
    choices.material = k;
    choices.shape = 0;
    emptyLengthAndCount();
    show("fraInpE", false);
    show("fraSize", false);
    waiting("fraOther", false);
    unset("optKatakou", 1, 10);
    show("fraYobi", false);
    pm::Control* ew = find("txtEw");
    // Materials before the last have a listed gravity, stored from index 0, which is why k - 1 is
    // used. The last one has none and waits for a typed value.
    if (k < kOtherMaterial) {
        if (ew) ew->setText(" " + fw::NumTextSigned(kGravities[static_cast<std::size_t>(k - 1)]));
        unset("optShape", 1, kShapes);
        waiting("fraShape", true);
        Sousa("txtEw");
        return;
    }
    // The shapes stay hidden until gravityEnter accepts a number.
    show("fraShape", false);
    if (ew) {
        ew->setText("");
        Form1.setFocus(*ew);
    }
    Sousa("optOther_6");
}

void gravityEnter() {
    pm::Control* ew = find("txtEw");
    if (!ew) return;
    // The test below is written as !(g > 0) so that a value that is not a number fails as well;
    // infinity is caught by isfinite.
    const float g = fw::CSng(fw::Val(ew->text()));
    // The gravity multiplies every weight of the item: it must be a number above 0.
    if (!(g > 0) || !std::isfinite(g)) {
        svc::services().msgBox("比重 = " + fw::trimSpaces(ew->text()) + "  です\r\r適正値をインプットして下さい",
                               svc::kOkOnly | svc::kExclamation, "比重");
        // A rejected entry is emptied and focused again, and the shapes are not opened.
        ew->setText("");
        Form1.setFocus(*ew);
        return;
    }
    ew->setText(" " + fw::trimSpaces(ew->text()));
    unset("optShape", 1, kShapes);
    waiting("fraShape", true);
    Sousa("txtEw");
}

void shapeClick(int s) {
    if (s < 1 || s > kShapes) return;
    emptyLengthAndCount();
    show("fraInpE", false);
    waiting("fraShape", false);
    pm::Control* ew = find("txtEw");
    // A shape needs a gravity first. Without one the method ends before choices.shape is set, so
    // dimensionEnter cannot take this shape over.
    if (!ew || fw::trimSpaces(ew->text()).empty()) {
        svc::services().msgBox("材質を指定して下さい", svc::kOkOnly, "断面 形状");
        return;
    }
    choices.shape = s;
    const auto& rows = shapeRows(s);
    for (int i = 1; i <= 3; ++i) {
        // Shapes have up to three dimensions; the rows a shape does not use are hidden, and all
        // boxes are emptied.
        const bool used = i <= shapeRowCount(s);
        if (pm::Control* c = find("txmSize", i)) {
            c->setText(rows[static_cast<std::size_t>(i - 1)]);
            c->setVisible(used);
        }
        if (pm::Control* b = find("txtSize", i)) {
            b->setText("");
            b->setVisible(used);
        }
    }
    waiting("fraSize", true);
    Sousa("optShape");
    if (pm::Control* first = find("txtSize", 1)) Form1.setFocus(*first);
}

void dimensionEnter(int i) {
    const int rows = shapeRowCount(choices.shape);
    pm::Control* box = find("txtSize", i);
    // Ignores a missing box, an entry made before a shape is chosen and a row the shape does not
    // have.
    if (!box || choices.shape == 0 || i < 1 || i > rows) return;
    const float v = fw::CSng(fw::Val(box->text()));
    // The inner radius of a sector may be 0 (a full sector); every other
    // dimension is above 0.
    const bool innerRadius = choices.shape == 7 && i == 2;
    // A zero passes only for row 2 of shape 7; negative and non-finite values are refused for
    // every row.
    if (!std::isfinite(v) || v < 0 || (v == 0 && !innerRadius)) {
        pm::Control* caption = find("txmSize", i);
        const std::string name = caption ? fw::trimSpaces(caption->text()) : std::string();
        svc::services().msgBox(name + " = " + fw::trimSpaces(box->text()) + "  です\r\r適正値をインプットして下さい",
                               svc::kOkOnly | svc::kExclamation, name);
        box->setText("");
        Form1.setFocus(*box);
        return;
    }
    // Fewer blanks are put before longer numbers, so that 5, 45 and 450 line up on the right.
    const std::string lead = v < 10 ? "   " : v < 100 ? "  " : v <= 1000 ? " " : "";
    box->setText(" " + lead + fw::NumText(v));
    // The next row, or the first one still empty.
    for (int k = i < rows ? i + 1 : 1; k <= rows; ++k)
        if (pm::Control* next = find("txtSize", k); next && (k > i || fw::trimSpaces(next->text()).empty())) {
            // With 3 rows, an entry in row 1 moves to row 2 even if that is filled, because k > i.
            // An entry in row 3 starts again at row 1 and stops at an empty box.
            Form1.setFocus(*next);
            return;
        }
    // Reached from the last row when no box is left empty, so all dimensions are there before
    // length and count are asked for.
    waiting("fraSize", false);
    Inp_E_Show();
}

}  // namespace section_mass_tally
