/*
 * Carries out the window's menu: reset, sample, read-me, printing and ending the program, chosen
 * by entry number. The sample fills the same boxes, targets and load table that typing would and
 * then runs the ordinary search. Printing hides buttons for its duration, and the read-me writes a
 * fixed text whose spacing, size and one line come from the twin.
 */
#include <string_view>
#include <utility>
#include <vector>

#include "beam_solvers/beam_si.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text_lines.h"
#include "fw/window_commands.h"
#include "section_selection/selection_window.h"

namespace section_selection {

namespace {
constexpr int kAdoptedSampleRow = 3;
}  // namespace

// Clr_Input has to come first, since it empties the boxes and load rows that are filled below.
void SelectionWindow::Sample() const {
    pm::Page& form = *twin_.form;
    Clr_Input();
    Sort_Mode = 1;
    const int rows = static_cast<int>(twin_.rows.size());
    fw::writeDefaults(form, rows, fw::BoxText::Plain);
    // Overrides the default before the loop below reads the boxes, so text and target both become
    // 4.
    if (pm::Control* deflection = form.find(names::txtInp, twin_.sampleDeflectionRow)) deflection->setText("4");
    // Stores straight into the targets, without the checks and prompts that inputRowEnter makes
    // for typed values.
    for (int i = 1; i <= rows; ++i) *twin_.rows[i - 1].target = rowValue(form, i);
    if (twin_.beam == BeamKind::TwoSupports) beam_si::U15 = beam_si::U12 + beam_si::U24 + beam_si::U45;
    int row = 0;
    // The first load goes to row 1, as row 0 is kept for the section's own weight. Three loads
    // would leave row, and so Ei_MAX, at 3.
    for (const auto& load : twin_.sampleLoads) {
        ++row;
        for (int j = 0; j <= 3; ++j) fw::E_(row, j) = load[j];
    }
    fw::Ei_MAX = static_cast<int16_t>(row);
    if (twin_.beam == BeamKind::TwoSupports) twin_.sketch();
    Calc();
    if (pm::Control* adopt = form.find(names::optUse, kAdoptedSampleRow)) adopt->setValue(1);
}

// The drawing button (and on one twin the add button) stay off the
// printout and come back as they were.
void SelectionWindow::printWindow() const {
    pm::Page& form = *twin_.form;
    std::vector<std::pair<std::string_view, bool>> hidden;
    for (std::string_view name : {std::string_view(names::cmdDraw), std::string_view(names::cmdAdd)}) {
        if (name == names::cmdAdd && twin_.printKeepsAddButton) continue;
        pm::Control* c = form.find(name);
        // The state is noted before the button is hidden; a missing control is noted as not shown.
        hidden.emplace_back(name, c && c->visible());
        if (c) c->setVisible(false);
    }
    auto restore = [&form, &hidden] {
        // The page may be gone by the time printing ends, and then there is nothing to restore.
        if (!form.loaded()) return;
        for (const auto& [name, shown] : hidden)
            if (pm::Control* c = form.find(name)) c->setVisible(shown);
    };
    // The buttons come back on both paths: after a failure they are restored first and the
    // exception is passed on.
    try {
        if (twin_.printKeepsAddButton) {
            fw::Printer_Print_Btn();
        } else {
            fw::Printer_Print();
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void SelectionWindow::menu(int n) const {
    // The entries after 終了 have blank captions: they do nothing.
    const fw::MenuBar bar{.commands = {[this] { Clr_Input(); }, [this] { Sample(); },
                                       [this] { fw::Show_Read_Me([this] { Read_Me(); }); }, [this] { printWindow(); },
                                       fw::endProgram}};
    fw::runMenu(*twin_.form, bar, n);
    // Set after the command has returned, so while an entry runs this still holds the one before
    // it.
    Last_Mnu = static_cast<int16_t>(n);
}

void SelectionWindow::Read_Me() const {
    // Moji_Line: each line 3.75 mm and its gap (at least 1) below the last,
    // written 4 mm left of and above the running position.
    constexpr fw::LineStep kReadMeLine{.leastGap = 1, .offsetX = -4, .offsetY = -4};
    // clang-format off
    static const char* const kTexts[] = {
        "仕様を満足する最も安い材料の選定。",
        "機械の設計では 時間が無いので強度計算を省略したり、古い図面を流用したりする事が 良くあります。",
        "しかし 何時も作っている部品で 今まで壊れた事がないから 正しい、とは言えません。",
        "一つ小さいｻｲｽﾞにすると 応力が 140 を超える、或いは 撓みが 8 mm を超える、と言える事が大切です。",
        "見積りが予算に合わない時は、",
        "選んだ材料が 仕様を満足する最も安い材料か どうかを 確かめて下さい。",
        "材料代は質量に比例し，製缶代も難易度にも依りますが質量に比例します。",
        "ちょっと考えると面積に比例しそうなメッキ代や塗装代も質量に比例します。",
        "熱処理代も Ton 幾ら ですし、一部の業者では機械加工や据付費も質量に比例すると言われています。",
        "回転したり往復したりする部品では、加速と定速運転に必要な動力も 重量に比例し、",
        "ﾓ-ﾀ, ﾌﾞﾚ-ｷ, 制御機器 も 大きくなります。",
        nullptr,  // the twin's line 12
        "便覧も電卓も使わずに 数秒で選びます。",
        "心配だからと言って 唯 大きめのｻｲｽﾞを選ぶ事は 止めましょう。",
        "誰が見ても 文句の付けようのない",
        "設計をして下さい。",
        "材料のデ－タ",
        "このプログラムに組み込まれている鋼材の寸法と単価は　ある中堅の鋼材販業者の常備材です。",
        "従って皆さんが必ずしも入手し易く安価な材料とは限りません。",
    };
    // clang-format on
    constexpr int kTitle = 0, kDataHeading = 16;
    const ReadMeStyle& style = twin_.readMe;
    fw::TextCursor cursor{25, 12};
    // 19 is the number of texts and also the number of gaps read from the style, so a line added
    // to one needs its partner in the other. A line inserted before the second heading also moves
    // that heading's index, 16.
    for (int i = 0; i < 19; ++i) {
        const bool heading = i == kTitle || i == kDataHeading;
        // The one null text, index 11, is filled from the twin's style.
        const char* text = kTexts[i] ? kTexts[i] : style.line12;
        fw::lineDown(cursor, kReadMeLine, heading ? -1.0f : 0.0f, style.gaps[static_cast<std::size_t>(i)],
                     heading ? -style.size : style.size, text);
    }
}

}  // namespace section_selection
