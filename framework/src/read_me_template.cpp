#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/text.h"

namespace fw {

void Read_Me_Tmpl(const ReadMeTemplate& where) {
    PubObj = &Form_Read_Me;
    Form_Read_Me.show();
    Form_Read_Me.cls();
    Moji_XY(1, where.x, where.y, -11, "Read_Me にプログラムがない  プログラム を 記述して下さい");
    Moji_XY(3, where.x, where.y + 5, -10, "(ex) AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA。");
    Moji_XY(3, where.x, where.y + 10, 10, "(ex) BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
    for (const ReadMeText& t : where.extra) Moji_XY(t.colour, t.x, t.y, t.size, t.text);
}

}  // namespace fw
