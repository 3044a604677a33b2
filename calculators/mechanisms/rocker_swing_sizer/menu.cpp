#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/window_commands.h"
#include "rocker_swing_sizer.h"

namespace rocker_swing_sizer {
namespace {

// The defaults in every row, then the calculation.
void Sample() {
    Form_Reset();
    fw::writeDefaults(Form1, 5);
    Calc();
}

struct Line {
    float colour, x, y;
    double size;
    const char* text;
};

// clang-format off
constexpr Line kReadMe[] = {
    {0, 16, 64, 10, "質量の大きいワ－クを滑らかな加減速で往復させたい時や、"},
    {0, 16, 69, 10, "質量は大きくなくても高速で往復させたい時は、クランク機構の採用が安価で確実です。"},
    {1, 16, 77, -11, "落とし穴に注意 !!"},
    {1, 66, 77, 10, "それは コンロッドの軸受です。"},
    {0, 16, 83, 10, "うっかり単列深溝玉軸受を使うと、軸受の内輪と外輪の取り付け誤差が3/1000を超えて,"},
    {0, 16, 88, 10, "軸受は比較的短時間に破壊します。"},
    {0, 16, 95, 10, "一例として 「ﾒｰｶｰ」 の「球面ジョイント」の中の「ボール ジョイント」の様に自動調心の軸受を採用します。"},
    {0, 16, 102, 10, "リンク ボ－ル の許容容量を超えるような重負荷の時は 球面コロ軸受 を使用します。"},
    {0, 16, 109, 10, "自動車のステアリング用の自在接手は、ベリングメ－カ製の自在接手に比べると、"},
    {0, 16, 114, 10, "高い防塵性とグリ－スの保持機能があり、軸受面が磨耗しても、自動的に隙間が出ない様になっています。"},
    {0, 16, 119, 10, "自動車の販売店で求めれます 一考してください。"},
};
// clang-format on

}  // namespace

// The explanation and the legend sketch on the read-me page; the main
// window keeps what it shows.
void Read_Me() {
    fw::Show_Read_Me([] {
        for (const Line& l : kReadMe) fw::Moji_XY(l.colour, l.x, l.y, l.size, l.text);
        gSwing_Legend(false);
    });
}

void menu(int n) {
    static const fw::MenuBar kBar{.commands = {Form_Reset, Sample, Read_Me, fw::Printer_Print, fw::endProgram}};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace rocker_swing_sizer
