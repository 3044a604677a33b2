/*
 * Writes the read-me page: the shared curve-fitting text with this program's options, then a
 * disclaimer and contact line at the foot.
 */
#include <string>

#include "curve_fitting/read_me_text.h"
#include "fw/state.h"
#include "fw/text.h"
#include "multi_series_fitter.h"

namespace multi_series_fitter {

void Read_Me_Text() {
    curve_fitting::writeFittingReadMe(
        {.x = 20,
         .headingColour = -1,
         .hasSamples = true,
         .report = "計算ミスや使いにくい点などお気付きの点がありましたら、下記の連絡先までお知らせ下さい。"});
    // The disclaimer and the contact block at the foot of the page.
    constexpr double kFootTop = 169;
    // The three foot lines stand at y 169, 174 and 180, all measured from kFootTop, so changing it
    // moves the block as a whole.
    fw::Moji_XY(0, 16, kFootTop, 9,
                "このプログラムの計算結果は参考値です。結果の確認と使用は使用者の責任で行って下さい。");
    fw::Moji_XY(0, 16, kFootTop + 5, 9, "このプログラムの使用によって生じた損害について、作成者は責任を負いません。");
    fw::Moji_XY(0, 16, kFootTop + 11, 10, "連絡先 :  作成者 " + fw::Author_Lbl + "  ( 画面 上部 の 表題 に 記載 )");
}

}  // namespace multi_series_fitter
