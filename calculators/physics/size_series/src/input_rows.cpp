/*
 * Builds the numbered caption and value boxes of a window and reads, fills, empties and checks
 * them. The two boxes of a row share one index, and row 0 is a heading row that the reading loops
 * leave out. takeRow is the step for a row being entered, as it may write a default and reformats
 * the text, while rowValue only reads. Refusals go through the shared fw prompt state, which has
 * to be set before Inp_NG is called.
 */
#include "size_series/input_rows.h"

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/typed_numbers.h"

namespace size_series {

namespace names = fw::names;

void addInputRows(pm::Page& p, std::span<const InputRow> rows, double left, double top) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int i = static_cast<int>(k);
        const double y = top + 5.3 * i;
        auto& caption = p.add(pm::ControlKind::TextBox, names::txmInp, i);
        caption.setText(rows[k].caption);
        caption.move(left, y, 38, 5.3);
        caption.setEnabled(false);
        auto& value = p.add(pm::ControlKind::TextBox, names::txtInp, i);
        value.setText(rows[k].value);
        value.setAlign(pm::TextAlign::Right);
        value.move(left + 38, y, 22, 5.3);
        // Row 0 cannot be entered; the other rows get their own index as tab position, so Tab
        // follows the numbering.
        if (i == 0)
            value.setEnabled(false);
        else
            value.setTabIndex(i);
    }
}

float takeRow(pm::Page& p, int i) {
    pm::Control* box = p.find(names::txtInp, i);
    if (!box) return 0;
    fw::Obj_Txm = names::txmInp.c_str();
    fw::Obj_Txt = names::txtInp.c_str();
    fw::Sousa_Hide_5();
    box->setBackColor(fw::Color_N(0));
    // An empty box takes its default in AN_Mode or when the row's flag is -1; otherwise it stays
    // empty for the next step.
    if (box->text().empty() && (fw::AN_Mode != 0 || fw::Inp_Def_Flag(i) == -1))
        box->setText(fw::NumText(fw::Inp_Def(i)));
    // The result is read from the rewritten text, so the caller gets the number that is shown.
    box->setText(fw::Str_Keta8(fw::Val(box->text())));
    return fw::CSng(fw::Val(box->text()));
}

float rowValue(pm::Page& p, int i) {
    pm::Control* box = p.find(names::txtInp, i);
    return fw::boxValue(box);
}

// Returns true when it has moved the focus, which tells the caller that input is still missing in
// rows 1 to n.
bool focusFirstEmpty(pm::Page& p, int n) {
    for (int i = 1; i <= n; ++i)
        if (pm::Control* box = p.find(names::txtInp, i); box && box->text().empty()) {
            p.setFocus(*box);
            return true;
        }
    return false;
}

void fillRowsWithDefaults(pm::Page& p, int n) { fw::writeDefaults(p, n); }

void emptyRows(pm::Page& p, int n) {
    for (int i = 1; i <= n; ++i)
        if (pm::Control* box = p.find(names::txtInp, i)) box->setText("");
}

std::string comparePrompt(pm::Page& p, int i, const std::string& relation, int k) {
    auto caption = [&p](int r) {
        pm::Control* c = p.find(names::txmInp, r);
        return c ? fw::trimSpaces(c->text()) : std::string();
    };
    return "現在 " + caption(i) + relation + caption(k) + " です";
}

void refuseRow(int i, const std::string& prompt) {
    fw::Obj_Txm = names::txmInp.c_str();
    fw::Obj_Txt = names::txtInp.c_str();
    fw::Msg_Prompt = prompt;
    // Inp_NG words zero and negative values itself: a positive stand-in
    // keeps the prompt.
    fw::Inp_NG(i, 1);
}

}  // namespace size_series
