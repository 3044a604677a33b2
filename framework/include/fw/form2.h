#pragma once
#include "pm/page.h"

// The generic second window: a page a program draws a further page on
// (graphs, tables, drawings) through PubObj. The window brings only its
// furniture: caption, a four-column value grid lblOOF(0..120) at the right,
// a pause button and a display-time choice (both hidden), hidden adopt
// options, its name label lblForm2 (hidden; a program that shows it has it
// left off the printout), and the menu mnu_Form2: 0 guidance mode, 1 back to
// Form1 (the page PubObj holds is unloaded), 2 print, 3 end.
namespace fw {

// Loaded the first time a program shows it (or touches it), and again
// after it was unloaded: PubObj := Form2, shown, its caption, Form_Ini,
// Sousa_Hide_7 and the empty value grid.
extern pm::Page Form2;

// The display time chosen with the window's options optWait(1..5), seconds.
extern float Wait_Time;

}  // namespace fw
