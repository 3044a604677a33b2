#pragma once
#include <functional>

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

}  // namespace fw
