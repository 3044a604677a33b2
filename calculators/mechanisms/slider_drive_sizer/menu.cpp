/*
 * Runs the main window's menu bar, with its two worked samples and the read-me page. A sample
 * drives the same controls a user would, then stores the box values and starts the calculation
 * itself. The read-me draws both slider sketches first and then its table of text lines.
 */
#include "drawing/kit_state.h"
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
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"
#include "slider_drive_sizer.h"

namespace slider_drive_sizer {
namespace {

// A sample: the direction chosen (as a click does), the defaults in every
// row, then the given stroke and one-way time, read as accepted values.
void sample(int direction, float stroke, float time) {
    // The reset has to come first, since it clears the direction and the rows that the next steps
    // fill.
    Form_Reset();
    if (pm::Control* o = Form1.find("optHoukou", direction)) o->setValue(1);
    fw::writeDefaults(Form1, 6);
    // Zero keeps the default just written, so these two lines must follow writeDefaults: sample(2,
    // 1000, 4) replaces both rows, sample(1, 0, 0) neither.
    if (stroke > 0) Form1.find(fw::names::txtInp, 2)->setText(fw::Str_Keta8(stroke));
    if (time > 0) Form1.find(fw::names::txtInp, 3)->setText(fw::Str_Keta8(time));
    const auto read = [](int i) {
        pm::Control* b = Form1.find(fw::names::txtInp, i);
        return fw::boxValue(b);
    };
    // Read back from the boxes, so the stored values match what the page shows after formatting.
    Accepted = {read(1), read(2), read(3), read(4), read(5), read(6)};
    Calc();
}

struct ReadMeLine {
    float colour, x, y;
    double size;
    const char* text;
};
// clang-format off
constexpr ReadMeLine kReadMe[] = {
    { 3, 16,  61,  0, "質量の大きいワ－クを滑らかな加減速で往復させたい時や、"},
    { 3, 16,  66,  0, "質量は大きくなくても高速で往復させたい時は、クランク機構の採用が安価で確実です。"},
    {-1, 16,  73, 11, "落とし穴に注意 !!"},
    { 0, 61,  73,  0, "それは コンロッドの軸受です。"},
    { 1, 119, 73,  0, "必ず 自動調心の軸受 を採用して下さい。"},
    { 0, 16,  80,  0, "うっかり単列深溝玉軸受を使うと、軸受の内輪と外輪の取り付け誤差が3/1000を超えて,"},
    { 0, 16,  85,  0, "軸受は比較的短時間に破壊します。"},
    { 0, 16,  92,  0, "お奨めは「ﾒｰｶｰ」の「球面ジョイント」の中の「ボール ジョイント」の様に自動調心の軸受です。"},
    { 0, 16,  97,  0, "カタログの許容容量を超えるような重負荷の時は 球面コロ軸受 を使用します。"},
    { 0, 16, 104,  0, "球面コロ軸受は、高価で、軸受が1個のため シール方法も大変です。"},
    { 0, 16, 111,  0, "自動車のステアリング用の自在接手は、ベリングメ－カ製の自在接手に比べると、"},
    { 0, 16, 116,  0, "高い防塵性とグリ－スの保持機能があり、軸受面が磨耗しても、自動的に隙間が出ない様になっています。"},
    { 0, 16, 121,  0, "自動的に隙間が出ない様になっています。自動車の販売店で求めれます 一考してください。"},
};
// clang-format on

}  // namespace

void Read_Me() {
    fw::Show_Read_Me([] {
        gSlider_H(30, 160);
        gSlider_V(90, 160);
        for (const ReadMeLine& l : kReadMe) fw::Moji_XY(l.colour, l.x, l.y, l.size, l.text);
    });
}

void menu(int n) {
    // The order fixes the menu numbers, counted from 1: 2 is the horizontal sample, 3 the vertical
    // one.
    static const fw::MenuBar kBar{
        .commands = {Form_Reset, [] { sample(1, 0, 0); }, [] { sample(2, 1000, 4); }, Read_Me, fw::Printer_Print,
                     fw::endProgram},
    };
    fw::runMenu(Form1, kBar, n);
}

}  // namespace slider_drive_sizer
