#include "chain_service/drive_window.h"

#include <cmath>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/state.h"

namespace chain_service {

std::function<void(const std::string&, fw::GuideLines&)> chooseLines(const std::string& what) {
    return fw::fixedLines({what + " を 指定して下さい", "",
                           "ﾏｳｽの矢印を " + what + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"});
}

std::vector<fw::GuideEntry> closingGuides() {
    return {
        {.key = "End_Inp",
         .focusToEsc = true,
         .lines = fw::fixedLines({std::string("変更がなければ 開始") + " を ｸﾘｯｸして下さい"})},
        fw::toMenuGuide(),
        // The line as these windows have always shown it.
        {.key = "optUse",
         .focusToEsc = true,
         .lines = fw::fixedLines({std::string("変更ががなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい"})},
    };
}

bool takeRowValue(pm::Page& window, int i, const std::function<bool(int i, float v)>& usual) {
    pm::Control* box = window.find(fw::names::txtInp, i);
    if (!box) return false;
    fw::beginRowEntry(*box, i, fw::EmptyBox::Blank);
    float v = fw::CSng(fw::Val(box->text()));
    if (v == 0) v = fw::Inp_Def(i);
    box->setText(fw::Str_Keta8(v));
    if (!std::isfinite(v) || v <= 0) {
        fw::refuseAsTyped(i, v);
        return false;
    }
    return usual(i, v) || fw::confirmUnusual(i, v);
}

}  // namespace chain_service
