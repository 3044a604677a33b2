/*
 * Turns the chosen kind of drive into its service factor and shows example machines to help with
 * that choice. The design step creates an empty frame with labels, and showUseExamples later fills
 * in the texts and switches the frame.
 */
#include "chain_service/service_factor.h"

namespace chain_service {

// The order follows the options: entry 0 describes option 1.
const std::array<const char*, 3> kUseExamples = {
    "平滑な伝動           : 負荷変動の少ない一般機械,ｺﾝﾍﾞﾔ,繊維機械,遠心ﾎﾟﾝﾌﾟ,遠心ﾌﾞﾛﾜ",
    "多少の衝撃を伴う伝動 : 負荷変動のある  一般機械,ｺﾝﾍﾞﾔ,工作機械,乾燥機,ｺﾝﾌﾟﾚｯｻ,粉砕機",
    "大きな衝撃を伴う伝動 : 衝撃負荷のある  一般機械,ﾌﾟﾚｽ,ｸﾗｯｼｬ,土木建築機械,振動機械,ﾐｷｻ",
};

float serviceFactor(int option) {
    switch (option) {
        case 1: return 1;
        case 2: return 1.3f;
        case 3: return 1.5f;
        // Real factors start at 1, so 0 clearly marks a missing choice.
        default: return 0;
    }
}

void addUseExamples(pm::Page& page, double left, double top, double width) {
    auto& frame = page.add(pm::ControlKind::Frame, "fralabelKuse");
    frame.setText("");
    frame.move(left, top, width, 18);
    for (int k = 0; k <= 2; ++k) {
        auto& l = page.add(pm::ControlKind::Label, "lblKuse", k);
        l.setContainer("fralabelKuse");
        l.setAutoSize(true);
        l.setTransparent(true);
        // The labels stand at 2, 7 and 12 inside the frame, which is 18 high.
        l.move(2, 2 + 5.0 * k);
    }
}

void showUseExamples(pm::Page& page, bool visible) {
    for (int k = 0; k <= 2; ++k)
        if (pm::Control* l = page.find("lblKuse", k)) l->setText(kUseExamples[static_cast<std::size_t>(k)]);
    // Only the frame is switched, as the labels are contained in it; controls a page lacks are
    // skipped.
    if (pm::Control* f = page.find("fralabelKuse")) f->setVisible(visible);
}

}  // namespace chain_service
