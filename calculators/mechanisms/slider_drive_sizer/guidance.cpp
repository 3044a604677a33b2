#include <string>

#include "fw/convert.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "slider_drive_sizer.h"

namespace slider_drive_sizer {
namespace {

constexpr int kRatioRow = 4, kFrictionRow = 5;

// Row i ("txtInp" & i): what to enter and the default Enter gives; the rod
// ratio row adds its advice in the reference box.
// Row i's own lines after the shared ones.
void rowNotes(int i, fw::GuideLines& g) {
    if (i == kRatioRow) {
        fw::Ref_Txt(1) = "ｺﾝﾛｯﾄﾞL / ｸﾗﾝｸR は 1.5以上  出きれば 4 以上がよい";
        fw::Ref_Txt(2) = "ｺﾝﾛｯﾄﾞL / ｸﾗﾝｸR が小さい時は ｶﾞｲﾄﾞにかかる側圧が大きくなります";
        fw::Ref_Txt(3) = "ｺﾝﾛｯﾄﾞL / ｸﾗﾝｸR が大きい時は ｺﾝﾛﾄﾞが圧縮される時の座屈計算をして下さい";
    }
    if (i == kFrictionRow) g(2) = "  台車、ガイド等の摩擦係数";
}

const fw::GuideTable& table() {
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1, {.more = rowNotes}),
                fw::toCalculateGuide(),
                {.key = "Calc",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("数値の変更がなければ ") +
                                          "ﾒﾆｭ-ﾊﾞ-の何れか か、ｸﾞﾗﾌ の 〇 の何れか" + " を ｸﾘｯｸして下さい"})},
                {.key = "Houkou",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("移動方向") + " を 指定して下さい", "",
                                          std::string("ﾏｳｽの矢印を ") + "移動方向" +
                                              " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"})},
            },
        .title = "Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace slider_drive_sizer
