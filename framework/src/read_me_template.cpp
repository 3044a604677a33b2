/*
 * Clears Form_Read_Me and draws a sample text on it: heading, examples, then extra texts at their
 * own positions.
 */
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/text.h"

namespace fw {

void Read_Me_Tmpl(const ReadMeTemplate& where) {
    PubObj = &Form_Read_Me;
    Form_Read_Me.show();
    Form_Read_Me.cls();
    Moji_XY(1, where.x, where.y, -11, where.heading);
    float y = where.y;
    for (std::size_t k = 0; k < where.examples.size(); ++k) {
        // Stepping before drawing puts the first example 5 below the heading.
        y += 5;
        Moji_XY(3, where.x, y, k == 0 ? -10 : 10, where.examples[k]);
    }
    for (const ReadMeText& t : where.extra) Moji_XY(t.colour, t.x, t.y, t.size, t.text);
}

}  // namespace fw
