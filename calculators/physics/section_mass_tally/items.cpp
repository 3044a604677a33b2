/*
 * Turns the current choices and the typed boxes into rows of the weight list, then draws, prints
 * or clears that list. lengthCountEnter checks an entry and calls Calc once both boxes are filled;
 * Calc appends a row to R_ and R_Txt, and Print_R draws the whole list again from those tables.
 * Ri_MAX is the number of rows in use, and choices holds what has been picked so far. Choice_Clear
 * resets the picks but keeps the rows, while Inp_Clear drops the rows too.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/rounding.h"
#include "fw/significant_cells.h"
#include "fw/secondary_page.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"
#include "section_mass_tally.h"
#include "svc/services.h"
#include "weights.h"
#include "window.h"

namespace section_mass_tally {
namespace {

namespace names = fw::names;

// Hidden both when the choices are cleared and before printing. A new frame has to be listed here,
// or it would stay on the window in both cases.
constexpr const char* kFrames[] = {"fraShurui", "fraKatakou", "fraOther", "fraShape", "fraSize",
                                   "fraYobi",   "fraT",       "fraB",     "fraInpE"};

void focusEsc() {
    if (pm::Control* esc = find(names::txtEsc)) Form1.setFocus(*esc);
}

std::string captionOf(int i) {
    pm::Control* c = find(names::txmInp_E, i);
    return c ? c->text() : std::string();
}

pm::Control* entryBox(int i) { return find(names::txtInp_E, i); }

// A missing box counts as not filled, and so does one that holds nothing but spaces.
bool filled(const pm::Control* b) { return b && !fw::trimSpaces(b->text()).empty(); }

// The number of pieces a typed count gives: rounded, halves to even.
double piecesOf(double v) { return std::nearbyint(v); }

// The Part's warning for a value the list cannot take; the box emptied.
void refuse(int i, pm::Control* box, const std::string& why = "") {
    const std::string caption = captionOf(i);
    // The prompt quotes the typed text, so it is built before the box is emptied.
    std::string prompt = caption + " = " + fw::trimSpaces(box->text()) + "  です\r\r";
    prompt += why.empty() ? "適正値をインプットして下さい" : why;
    svc::services().msgBox(prompt, svc::kOkOnly | svc::kExclamation, caption);
    box->setText("");
    Form1.setFocus(*box);
}

float dimension(int i) {
    pm::Control* b = find("txtSize", i);
    return fw::boxValue(b);
}

// The item of the choices, or none (with a message) when a dimension is
// missing or out of range.
bool currentItem(Item& item) {
    if (choices.kind == 1 && choices.family == 1) {
        const WidthRun run = flatWidthRun(choices.thickness);
        // The width is a place within the run of its thickness, not an index into kFlatWidths.
        // Thickness option 3 has 17 places, so width 17 reads entry run.first + 16, which is 250.
        // A place beyond the run would read a width that belongs to another thickness.
        if (choices.thickness < 1 || choices.width < 1 || choices.width > run.count) return false;
        item = flatBarItem(kFlatThicknesses[static_cast<std::size_t>(choices.thickness - 1)],
                           kFlatWidths[static_cast<std::size_t>(run.first + choices.width - 1)]);
        return true;
    }
    if (choices.kind == 1) {
        // An unfinished choice returns false without a message, and Calc then adds nothing.
        if (choices.family < 2 || choices.row < 1) return false;
        item = catalogItem(choices.family, choices.row);
        return true;
    }
    if (choices.kind != 2 || choices.shape < 1) return false;
    pm::Control* ew = find("txtEw");
    const float g = fw::boxValue(ew);
    const int rows = shapeRowCount(choices.shape);
    // Dimensions the shape does not use stay 0 and go to plainItem as such; a round bar passes its
    // diameter and two zeros.
    float d[3] = {0, 0, 0};
    for (int i = 1; i <= rows; ++i) {
        d[i - 1] = dimension(i);
        // A sector may have an inner radius of 0, which makes it a full sector. For other
        // dimensions 0 is refused along with negative and non-finite values.
        const bool innerRadius = choices.shape == 7 && i == 2;
        if (!std::isfinite(d[i - 1]) || d[i - 1] < 0 || (d[i - 1] == 0 && !innerRadius)) {
            svc::services().msgBox("断面 寸法 を 確認して下さい", svc::kOkOnly | svc::kExclamation, "断面 寸法");
            return false;
        }
    }
    // Written as !(g > 0) so that a NaN fails here too, which g <= 0 would let through.
    if (!(g > 0) || !std::isfinite(g)) return false;
    item = plainItem(choices.shape, g, d[0], d[1], d[2]);
    return true;
}

}  // namespace

// Hides the frames and unsets the options below the kind. The stored rows and Ri_MAX are left
// alone, so the next Print_R lists the earlier items again.
void Choice_Clear() {
    fw::PubObj = &Form1;
    Form1.cls();
    fw::Use_Clr(Form1);
    for (const char* frame : kFrames) show(frame, false);
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* b = entryBox(i)) b->setText("");
    unset("optKatakou", 1, 11);
    unset("optMat", 1, 7);
    unset("optShape", 1, kShapes);
    unset("optT", 1, 9);
    unset("optB", 1, 17);
    // The kind is carried over the reset, so that a change of kind can start the later choices
    // afresh without losing itself.
    const int kind = choices.kind;
    choices = {};
    choices.kind = kind;
}

void Inp_Clear() {
    fw::PubObj = &Form1;
    focusEsc();
    // A count of 0 is enough to drop the list, because Calc writes the cells of a row anew when it
    // adds one.
    fw::Ri_MAX = 0;
    fw::nCALC = 0;
    Form1.cls();
    Sousa("Start");
    Choice_Clear();
    // Must follow Choice_Clear, which puts the old kind back.
    choices = {};
    unset("optShurui", 1, 2);
    waiting("fraShurui", true);
}

// The boxes are shown empty; lengthCountEnter fills in a default when Enter is pressed in an empty
// one.
void Inp_E_Show() {
    show("fraInpE", true);
    for (int i = 1; i <= 2; ++i) {
        show(names::txmInp_E, true, i);
        show(names::txtInp_E, true, i);
        if (pm::Control* b = entryBox(i)) b->setText("");
    }
    if (pm::Control* first = entryBox(1)) Form1.setFocus(*first);
}

void lengthCountEnter(int i) {
    pm::Control* box = entryBox(i);
    if (!box || i < 1 || i > 2) return;
    box->setBackColor(fw::Color_N(0));
    if (!filled(box)) box->setText(fw::NumText(fw::Inp_E_Def(i)));
    box->setText(fw::Str_Keta8(fw::Val(box->text())));
    // The value is read back from the rewritten text, so the checks judge the number that the box
    // now shows and Calc will read.
    const double v = fw::Val(box->text());
    // A length or count of 0 or below, or one that is no number, makes no item.
    if (!(v > 0) || !std::isfinite(v)) return refuse(i, box);
    // Tested after rounding: 0.4 and 0.5 both give 0 pieces and are refused, while 1.5 gives 2.
    if (i == 2 && piecesOf(v) < 1) return refuse(i, box);
    if (i == 2 && piecesOf(v) > kMaxPieces)
        return refuse(i, box, "個数 は " + fw::NumText(kMaxPieces) + " 個 まで です");
    // A length or count above 10000 needs a confirmation; exactly 10000 passes without one. A
    // count above kMaxPieces has already been refused by now.
    if (v > 10000) {
        const std::string caption = captionOf(i);
        const int answer = svc::services().msgBox(caption + " = " + fw::NumTextD(v) + " でも  OK ?",
                                                  svc::kOkCancel | svc::kExclamation, caption);
        if (answer != svc::kAnswerOk) {
            box->setText("");
            Form1.setFocus(*box);
            return;
        }
    }
    // The two boxes may be filled in either order: the first empty one gets the focus, and the
    // item is made when none is left.
    for (int k = 1; k <= 2; ++k)
        if (pm::Control* b = entryBox(k); b && !filled(b)) {
            Form1.setFocus(*b);
            return;
        }
    Calc();
}

void Calc() {
    fw::PubObj = &Form1;
    focusEsc();
    // Checked before a row is taken. A refusal leaves the list and both boxes as they are.
    if (fw::Ri_MAX >= kMaxItems) {
        svc::services().msgBox("ﾘｽﾄ は " + fw::NumText(kMaxItems) + " 項目 まで です\r\r追加できません",
                               svc::kOkOnly | svc::kExclamation, "Sub Calc");
        return;
    }
    Item item;
    if (!currentItem(item)) return;
    const double L = fw::boxNumber(entryBox(1));
    const double n = piecesOf(fw::boxNumber(entryBox(2)));
    // The row is taken only after currentItem has succeeded, so an incomplete choice leaves no
    // empty row behind.
    const int row = ++fw::Ri_MAX;
    fw::R_(row, 0) = static_cast<float>(item.code);
    fw::R_Txt(row, 1) = item.text;
    fw::R_(row, 2) = item.gravity;
    fw::R_(row, 3) = fw::Pround_Sig(item.unitWeight, 3);
    fw::R_(row, 4) = fw::CSng(L);
    fw::R_(row, 5) = static_cast<float>(n);
    // Uses the unrounded unit weight and rounds once at the end. For 7 pieces of 3000 mm at 7.2144
    // kgw/m this gives 151.50, stored as 152; the rounded 7.21 would give 151.41 and so 151.
    // Dividing by 1000 turns mm into m.
    fw::R_(row, 6) = fw::Pround_Sig(n * item.unitWeight * L / 1000, 3);
    Print_R(kListX, kListY);
    // The boxes are emptied but the choices stay, so another length of the same section can be
    // typed straight away.
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* b = entryBox(i)) b->setText("");
    if (pm::Control* first = entryBox(1)) Form1.setFocus(*first);
    Sousa("Calc");
    ++fw::nCALC;
}

// Fills the heading, output and column tables, then draws them at the given place. It also sorts
// R_ itself, so the stored order changes with the drawing.
void Print_R(float x, float y) {
    fw::PubObj = &Form1;
    const int n = fw::Ri_MAX;
    if (n <= 0) {
        svc::services().msgBox("プリントする結果がありません", svc::kOkOnly, "Private Sub Print_R");
        return;
    }
    Form1.cls();
    struct Column {
        const char* name;
        const char* unit;
        int keta, width;
    };
    static constexpr Column columns[] = {
        {"材質       ｻｲｽﾞ", "", -1, 35}, {"比重", "", 4, 7}, {"単重", "kgw/m", 4, 7},
        {"長さ", " mm", 3, 6},           {"個数", "", 0, 6}, {"重量", "kgw", 2, 9},
    };
    for (int j = 1; j <= 6; ++j) {
        const Column& c = columns[j - 1];
        fw::Head_Txt(1, j) = c.name;
        fw::Head_Txt(2, j) = c.unit;
        fw::Col_Keta(j) = static_cast<int16_t>(c.keta);
        fw::Col_Width(j) = static_cast<int16_t>(c.width);
    }
    // Items of one code together, in their order of entry.
    fw::Sort_R(1, n, 6, 0);
    // The drawing works on a copy in O_, which keeps the total row out of the stored items.
    for (int r = 1; r <= n; ++r) {
        for (int j = 0; j <= 6; ++j) {
            fw::O_(r, j) = fw::R_(r, j);
            fw::O_Txt(r, j) = fw::R_Txt(r, j);
        }
        // Sets a gap where the item code differs from that of the row before.
        if (r > 1 && fw::R_(r, 0) != fw::R_(r - 1, 0)) fw::Row_Space(r) = .4f;
    }
    int last = n;
    // A single item is its own total and gets no extra row.
    if (n > 1) {
        last = n + 1;
        // Adds the stored weights, already rounded to 3 digits, so the total goes with the listed
        // figures and not with the unrounded products.
        double pieces = 0, weight = 0;
        for (int r = 1; r <= n; ++r) {
            pieces += fw::R_(r, 5);
            weight += fw::R_(r, 6);
        }
        // The row may still hold an item of an earlier, longer list, so its cells are cleared
        // before the sums go in.
        for (int j = 0; j <= 6; ++j) {
            fw::O_(last, j) = 0;
            fw::O_Txt(last, j).clear();
        }
        fw::O_(last, 5) = static_cast<float>(pieces);
        fw::O_(last, 6) = fw::CSng(weight);
        fw::Row_Space(last) = .5f;
        fw::Row_Color(last) = 3;
        // Its other columns stay blank, not 0.
        fw::Zero_Last_Off = 1;
    }
    // A weight of a tiny section shows its leading digits, not 0.
    const fw::SignificantCells kept(1, last, 2, 6);
    // An 8-digit length or count, or a weight in E notation, widens its
    // column instead of running into the next one; the names' column, wider
    // than its texts, gives up what they take, so the table keeps its width.
    // Once one column must grow, every number column takes just its fitted
    // width, so that the narrower ones make room too.
    bool tooNarrow = false;
    for (int j = 2; j <= 6; ++j) tooNarrow = tooNarrow || fw::fittedColumnWidth(j, 1, last, 2, 10) > fw::Col_Width(j);
    if (tooNarrow) {
        int grown = 0;
        for (int j = 2; j <= 6; ++j) {
            const int16_t fitted = fw::fittedColumnWidth(j, 1, last, 2, 10);
            // std::exchange stores the fitted width and returns the old one, so grown is the net
            // change; columns that shrink count against those that grow.
            grown += fitted - std::exchange(fw::Col_Width(j), fitted);
        }
        // If the number columns grow by 4 in all, a names' column of 35 drops to 31, but not below
        // what its texts need. std::clamp requires the lower bound not to exceed the upper, so
        // this column must start at least as wide as its texts.
        fw::Col_Width(1) = static_cast<int16_t>(std::clamp<int>(fw::Col_Width(1) - grown,
                                                                fw::fittedColumnWidth(1, 1, last, 2, 10), fw::Col_Width(1)));
    }
    fw::PrintJL_2(x, y, 10, 0, 2, -1, last, 6);
    // On the total row's line: Row_Y is the row's top, Moji_XY writes on its base line.
    if (last > n) fw::Moji_XY(3, x + 5, fw::Row_Y(last) + fw::Moji_H(10), 10, "合計");
    fw::Row_Flag_Clr();
}

namespace {

// An empty tally is only listed; a tally is printed without its frames.
void printTally() {
    if (fw::Ri_MAX <= 0) {
        Print_R(kPrintX, kPrintY);
        return;
    }
    // The frames stay hidden after printing. Inp_Clear shows the first of them again, and empties
    // the list as it does so.
    for (const char* frame : kFrames) show(frame, false);
    Print_R(kPrintX, kPrintY);
    fw::Printer_Print();
}

}  // namespace

void menu(int n) {
    // Item 1 of the menu runs the first command, so this order has to match the captions in
    // design().
    static const fw::MenuBar kBar{.commands = {Inp_Clear, printTally, fw::endProgram}};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace section_mass_tally
