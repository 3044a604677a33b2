/*
 * Hands Show_Read_Me a drawing callback that writes two lines about the linkage, the second 5
 * below the first.
 */
#include "fw/read_me.h"
#include "bent_search_window/bent_search_window.h"
#include "fw/text.h"

namespace bent_search_window {

void Read_Me() {
    fw::Show_Read_Me([] {
        constexpr float x = 16, y = 11;
        fw::Moji_XY(1, x, y, -11, "近似直線リンク機構 を 使った ワ－ク搬送装置 です。");
        fw::Moji_XY(0, x, y + 5, -10, "近似直線スライダ機構 の スライド を リンク に 置き換えた リンク機構 です。");
    });
}

}  // namespace bent_search_window
