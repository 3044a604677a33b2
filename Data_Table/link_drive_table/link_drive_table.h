#pragma once
#include "pm/page.h"

// link_drive_table: the roller-chain catalog (Chain_) on one page, the chain
// dimensions and ratings above, the sprocket, drawing and capacity
// constants below.
namespace link_drive_table {

// The display routine: both tables at once.
void Print_Chain_Tables();

// The viewer window.
extern pm::Page Form1;

}  // namespace link_drive_table
