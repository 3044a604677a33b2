#pragma once
#include <functional>
#include <string>
#include <vector>

#include "pm/page.h"

// The read-me page every calculator shows from its menu entry "Read Me": a
// framework page on which the calculator writes its own explanation.
namespace fw {

// Its load turns guidance mode off, makes it the current page, lays it out
// with Form_Ini and builds its caption and developer label grid. Its menu
// mnu_Form_Read_Me: 0 guidance mode, 1 back to Form1 (closing the window
// does the same), 2 print, 3 end.
extern pm::Page Form_Read_Me;

// PubObj := the read-me page, shown (loaded first when it is not), then
// the calculator's writer draws its explanation on it.
void Show_Read_Me(const std::function<void()>& writer);

// One further text of a placeholder read-me page, written with Moji_XY.
struct ReadMeText {
    float colour = 0;
    float x = 0, y = 0;
    double size = 10;
    std::string text{};
};

// Where a placeholder read-me page writes and what: the heading's place,
// its text, the blue example lines (each 5 mm below the one before, the
// first underlined) and the texts that follow.
struct ReadMeTemplate {
    float x = 16, y = 11;
    std::vector<ReadMeText> extra{};
    std::string heading = "Read_Me にプログラムがない  プログラム を 記述して下さい";
    std::vector<std::string> examples{"(ex) AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA。",
                                      "(ex) BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"};
};

// The read-me page of a program that has no explanation yet: the page made
// current, shown and cleared; the red underlined heading, the example
// lines, then the extra texts.
void Read_Me_Tmpl(const ReadMeTemplate& where = {});

}  // namespace fw
