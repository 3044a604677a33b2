/*
 * Builds the main window from its input table, the frame of uses, the command buttons, the use
 * examples and the closing part with the menu. Form1 is given design as its builder, and design
 * ends by wiring the handlers to the controls it has added.
 */
#include <string>

#include "chain_service/drive_window.h"
#include "chain_service/service_factor.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "pm/page.h"
#include "sprocket_drive_general.h"

namespace sprocket_drive_general {

// Defined in form1.cpp beside the handlers; the two signatures must stay alike, or the program
// does not link.
void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

// clang-format off
constexpr fw::InputTableRow kInputRows[] = {
    {"項目",                     "数値", "単位"},
    {" 所要 負荷ﾄﾙｸ",            "140",  "kgf*m"},
    {" 負荷軸 回転速度",         "250",  "rpm"},
    {" 1 / ｽﾌﾟﾛｹｯﾄ 減速比",      "3",    "-"},
    {" 負荷側 Doo max",          "350",  "mm"},
    {" 駆動側 ｽﾌﾟﾛｹｯﾄ歯数 min",  "15",   "-"},
};
// clang-format on
// Value boxes wide enough for an eight-digit value in E notation.
constexpr fw::InputTableLayout kTable{.captionWidth = 43, .valueWidth = 23, .unitWidth = 12, .centredHeading = true};

void addUseFrame(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraKuse");
    frame.setText("使用条件");
    frame.move(206, 5, 80, 18.5);
    // The index k is what optKuse_Click stores as state.use, so it counts from 1, while the
    // captions count from 0. The third option starts at 13.5 and ends at 17.7, just inside the
    // frame's height of 18.5.
    for (int k = 1; k <= 3; ++k) {
        auto& o = p.add(ControlKind::OptionButton, "optKuse", k);
        o.setText(chain_service::kUseCaptions[static_cast<std::size_t>(k - 1)]);
        o.setContainer("fraKuse");
        o.move(3, 4.5 * k, 60, 4.2);
    }
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    fw::addInputTable(p, kInputRows, kTable);
    addUseFrame(p);
    chain_service::addDriveCommands(
        p, {.startTop = 27, .adoptLabelLeft = 2, .adoptLabelTop = 80, .adoptRowsLeft = 5, .adoptRowsTop = 85});
    chain_service::addUseExamples(p, 45, 150, 155);
    static const char* const menu[] = {".", "     再入力", "     Sample 1", "     Sample 2", "     印刷", "     終了"};
    chain_service::addDriveWindowEnd(p, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace sprocket_drive_general
