/*
 * Builds the main window: Form1 is constructed with design, which lays out the input table, the
 * option frames, the use examples, the drive commands and the menu. Frame and button names come
 * from kGroups in the shared header, and the menu's sample finds the buttons by those same names.
 * Nothing is calculated here. The handlers are wired last, when the controls have been added.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "chain_service/drive_window.h"
#include "chain_service/service_factor.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "pm/page.h"
#include "suspended_hoist_sprocket.h"

namespace suspended_hoist_sprocket {

void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

// clang-format off
constexpr fw::InputTableRow kInputRows[] = {
    {"項目",                     "数値", "単位"},
    {" 吊り下げ重量",            "3000", "kg"},
    {" ｽﾄﾛｰｸ",                   "6200", "mm"},
    {" 片道 移動時間",           "60",   "sec"},
    {" 負荷側 Doo max",          "450",  "mm"},
    {" 吊り下げ ｽﾌﾟﾛｹｯﾄ歯数",    "14",   "-"},
    {" 駆動側 ｽﾌﾟﾛｹｯﾄ歯数 min",  "14",   "-"},
    {" ﾓ-ﾀ  始動ﾄﾙｸ / 定格ﾄﾙｸ\"", "2.5",  "-"},
    {" ﾓ-ﾀ　停動ﾄﾙｸ / 定格ﾄﾙｸ",  "3",    "-"},
};
// clang-format on
constexpr fw::InputTableLayout kTable{.captionWidth = 48, .valueWidth = 18, .unitWidth = 10, .centredHeading = true};

// The six option groups down the right side, in the order they are asked.
void addOptionFrames(pm::Page& p) {
    constexpr double kFrameWidth = 80;
    struct Frame {
        const OptionGroup& group;
        std::vector<const char*> captions;
        bool stacked;  // one button a line
    };
    // Captions are paired with kGroups by position, so reordering that table means reordering
    // these rows too.
    const Frame frames[] = {
        {kGroups[0], {"過負荷による拘束運転がない", "過負荷による拘束運転がある"}, true},
        {kGroups[1], {"50 Hz", "60 Hz"}, false},
        {kGroups[2], {chain_service::kUseCaptions.begin(), chain_service::kUseCaptions.end()}, true},
        {kGroups[3], {"1 本", "2 本", "4 本"}, false},
        {kGroups[4], {"1", "2"}, false},
        {kGroups[5], {"1", "2", "3", "4"}, false},
    };
    double top = 5;
    for (const Frame& f : frames) {
        const int n = static_cast<int>(f.captions.size());
        // A stacked frame grows with its captions: two give 5 + 4.5 * 2 = 14 mm, three give 18.5.
        // With the 1.5 mm gap the first three frames start at 5, 20.5 and 31.5.
        const double height = f.stacked ? 5 + 4.5 * n : 9.5;
        auto& frame = p.add(ControlKind::Frame, f.group.frame);
        frame.setText(f.group.caption);
        frame.move(206, top, kFrameWidth, height);
        for (int k = 0; k < n; ++k) {
            // The index counts on from the group's first and is an option number, not the value
            // shown: "4 本" is button 3. The group's last is not read here, so the caption count
            // has to agree with it.
            auto& o = p.add(ControlKind::OptionButton, f.group.name, f.group.first + k);
            o.setText(f.captions[static_cast<std::size_t>(k)]);
            o.setContainer(f.group.frame);
            if (f.stacked)
                o.move(3, 4.5 + 4.5 * k, 60, 4.2);
            else  // the fourth of a row stops 1 mm inside the frame
                o.move(3 + 20.0 * k, 4.5, std::min(18.0, kFrameWidth - 1 - (3 + 20.0 * k)), 4.2);
        }
        top += height + 1.5;
    }
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    fw::addInputTable(p, kInputRows, kTable);
    addOptionFrames(p);
    // The service factors explained while no result is on the page.
    chain_service::addUseExamples(p, 45, 150, 155);
    chain_service::addDriveCommands(
        p, {.startTop = 88, .adoptLabelLeft = 14, .adoptLabelTop = 105, .adoptRowsLeft = 16, .adoptRowsTop = 110});
    // The five captions after "." stand in the same order as the commands of kBar in menu.cpp;
    // change both together.
    static const char* const menu[] = {".",         "     再入力", "     Sample  (吊り下げ)", "　   Read Me",
                                       "     印刷", "     終了"};
    chain_service::addDriveWindowEnd(p, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace suspended_hoist_sprocket
