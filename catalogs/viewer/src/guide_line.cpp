/*
 * Holds the guide texts for the viewers' input keywords and passes them with the keyword to the
 * framework, which shows the guide.
 */
#include "catalog_viewer/guide_line.h"

#include "fw/control_names.h"
#include "fw/guidance.h"

namespace catalog_viewer {
namespace {

// Built at the first call and shared by later ones, so its texts must not depend on a window.
const fw::GuideTable& guideTable() {
    static const fw::GuideTable table{
        .entries = {{.key = fw::names::txtInp, .prefix = true, .anyCase = true},
                    {.key = "End_Inp",
                     .focusToEsc = true,
                     .lines = fw::fixedLines({"変更がなければ 計算 を ｸﾘｯｸして下さい"})},
                    {.key = "End",
                     .focusToEsc = true,
                     .lines = fw::fixedLines({"変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい"})}},
        .title = "Private Sub Sousa",
    };
    return table;
}

}  // namespace

void Sousa(const std::string& keyword) { fw::showGuide(guideTable(), keyword); }

}  // namespace catalog_viewer
