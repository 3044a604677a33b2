/*
 * Chooses the guidance text for the step named by a key. Sousa builds a table that pairs keys with
 * functions filling the lines, adds the entries whose keys depend on the twin, and hands it to
 * showGuide. The functions read the current load count, load kind, sort order and last menu entry,
 * so the same key can give different wording.
 */
#include <string>

#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "section_selection/selection_window.h"

namespace section_selection {
namespace {

std::string pointAt(const std::string& target) {
    return "ﾏｳｽの矢印を " + target + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
}

// The number after a key's prefix ("txtInp3", "Inp_E 2"); 0 when none.
int numberAfter(const std::string& key, std::size_t prefix) { return static_cast<int>(fw::Val(key.substr(prefix))); }

// Serves both the key "Typ" and the twin's own key for load input, hence the unused key parameter.
void loadKind(const std::string&, fw::GuideLines& g) {
    g(1) = "負荷 ﾀｲﾌﾟ を 指定して下さい";
    g(3) = pointAt("負荷 ﾀｲﾌﾟ");
}

// The reference lines into Ref_Txt(1..3), "{}" replaced by the value.
void showReference(const AllowanceReference& r) {
    // A null line is skipped and leaves the matching Ref_Txt line as it was.
    for (std::size_t k = 0; k < r.lines.size(); ++k) {
        if (!r.lines[k]) continue;
        // Works on a copy, so the template keeps its "{}" and the next call puts in the value of
        // that moment.
        std::string line = r.lines[k];
        // Only the first "{}" is replaced, and without a value function the line is shown as
        // written.
        if (const std::size_t at = line.find("{}"); at != std::string::npos && r.value)
            line.replace(at, 2, fw::NumTextSigned(r.value()));
        fw::Ref_Txt(static_cast<int>(k) + 1) = line;
    }
}

}  // namespace

void SelectionWindow::Sousa(const std::string& key) const {
    pm::Page& form = *twin_.form;
    // A missing control gives an empty caption, so the sentence built from it still forms.
    auto captionOf = [&form](std::string_view name, int index) {
        pm::Control* c = form.find(name, index);
        return c ? c->text() : std::string();
    };
    // Input row i: its own hint and the reference lines.
    auto rowHints = [this](int i, fw::GuideLines& g) {
        if (twin_.zeroOkOnLengthRows && (i == 1 || i == 3)) g(2) = "0 でも　OK";
        if (i < 1 || i > static_cast<int>(twin_.rows.size())) return;
        // Rows are told apart by the variable they fill, not by number, so a twin may place its
        // allowances in any row.
        const float* target = twin_.rows[static_cast<std::size_t>(i - 1)].target;
        if (target == &Sm_max) showReference(twin_.stressReference);
        if (target == &Y_max) showReference(twin_.deflectionReference);
        if (target == &Sr_max) showReference(twin_.slendernessReference);
    };
    // Load field j ("Inp_E" & Str(j)).
    auto loadField = [this](const std::string& k, fw::GuideLines& g) {
        // 5 is the length of "Inp_E": "Inp_E 2" gives 2, and the bare key gives 0, which falls to
        // the default case.
        const int j = numberAfter(k, 5);
        switch (j) {
            case 1: g(1) = twin_.magnitudeLine; break;
            case 2: {
                // Anything outside 1 to 3, such as the -2 left by a reset, is mapped to entry 0 so
                // that the index stays in range.
                const int kind = Load_Typ >= 1 && Load_Typ <= 3 ? Load_Typ : 0;
                g(1) = twin_.positionLines[static_cast<std::size_t>(kind)] + std::string(" を 入力して下さい");
                break;
            }
            default: g(1) = "負荷範囲 を 入力して下さい"; break;
        }
        if (fw::Ei_MAX > 0) g(2) = "変更,削除,追加がなければ 材料 選定 を ｸﾘｯｸして下さい";
        // Has to follow the line above: for the position field its hint replaces the general one
        // in g(2).
        if (j == 2 && twin_.positionMayBeNegativeLine) g(2) = "ﾏｲﾅｽ　でも OK";
    };
    // The first line is built from the caption of load field 1, so it follows that caption's
    // wording.
    auto endOfInput = [captionOf](const std::string&, fw::GuideLines& g) {
        g(1) = captionOf(names::txmInp_E, 1) + " を 入力して下さい";
        g(2) = "変更,削除,追加 がなければ 材料 選定 を ｸﾘｯｸして下さい";
    };
    auto resultList = [](const std::string&, fw::GuideLines& g) {
        g(1) = "採用する材料 を 指定して下さい";
        g(2) = Sort_Mode == 1 ? "現在は 材質順 に 表示していますが,価格順 表示 をクリックすると価格順 に表示されます"
                              : "現在は 価格順 に 表示していますが,材質順 表示 をクリックすると材質順 に表示されます";
        g(3) = pointAt("採用する材料");
    };
    auto searched = [this](const std::string&, fw::GuideLines& g) {
        g(1) = twin_.searchedFirstLine;
        g(2) = "追加が無ければ 採用する材料 を指定して下さい";
        g(3) = pointAt("採用");
    };
    auto adopted = [&form](const std::string&, fw::GuideLines& g) {
        g(1) = "指定材での 応力と撓み作図 を ｸﾘｯｸして下さい";
        // Right after the sample the list is the sample's own: the first part
        // is left out and the buttons that would change the list go.
        if (Last_Mnu == 2) {
            for (pm::Control* c : {form.find(names::cmdAdd), form.find("cmdPrint", 1), form.find("cmdPrint", 2)})
                if (c) c->setVisible(false);
        } else {
            // Puts the condition in front of the text already set above, so that assignment has to
            // come first.
            g(1) = "採用する材料がOKなら " + g(1);
        }
        g(5) = "赤色で表示している行が 指定したデ－タ です";
    };
    fw::GuideTable table{
        .entries =
            {
                fw::inputRowGuide(form, {.defaults = fw::DefaultText::Signed, .more = rowHints}),
                {.key = "Inp_E", .prefix = true, .lines = loadField},
                {.key = "End_Input", .lines = endOfInput},
                {.key = "Typ", .focusToEsc = true, .lines = loadKind},
            },
        .title = "Sub Sousa",
        .unknownFocusToEsc = false,
    };
    // A twin whose key is "Typ" already has this entry, and the test avoids a second one. Going
    // through string_view compares the text, not addresses.
    if (std::string_view(twin_.inputLoadKey) != "Typ")
        table.entries.push_back({.key = twin_.inputLoadKey, .focusToEsc = true, .lines = loadKind});
    table.entries.push_back({.key = "Print_R", .focusToEsc = true, .lines = resultList});
    table.entries.push_back({.key = "Calc", .focusToEsc = true, .lines = searched});
    // The key comes from the twin, so whoever reports an adoption must pass this same key to
    // Sousa.
    table.entries.push_back({.key = twin_.adoptKey, .focusToEsc = true, .lines = adopted});
    fw::showGuide(table, key);
}

}  // namespace section_selection
