// The read-me page: what the program is for, the bearing example, the
// limits of the log formulas, and where to report.
#include <string>

#include "curve_fitting/read_me_text.h"
#include "fw/state.h"
#include "fw/text.h"
#include "least_squares_fitter.h"

namespace least_squares_fitter {

void Read_Me_Text() {
    fw::PubObj->cls();
    curve_fitting::writeFittingReadMe({.x = 20,
                                       .headingColour = -1,
                                       .hasSamples = true,
                                       .report = "改良点や不具合に気付かれましたら、下記の連絡先までお知らせ下さい。"});
    fw::Moji_XY(0, 16, 169, 9,
                "このプログラムの計算結果は参考値です。使用の結果生じた損害について、作成者は責任を負いません。");
    fw::Moji_XY(0, 16, 173.5, 9, "採用する数値は、実験や仕入先の最新のデ－タで確かめて下さい。");
    fw::Moji_XY(3, 16, 180, 10,
                "連絡先 : " + fw::Author_Lbl + " (このプログラムの作成者)   プログラム名 : " + fw::Pro_Name);
}

}  // namespace least_squares_fitter
