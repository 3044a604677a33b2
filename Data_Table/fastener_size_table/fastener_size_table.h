#pragma once
#include "pm/page.h"

// fastener_size_table: hex bolts, nuts with spring washers, hex socket head
// bolts and small hex bolts, one page each, the first three held for the
// display time the user picks; the last page shows the stock bolt lengths
// beside the small hex bolts and stays.
namespace fastener_size_table {

// The four pages.
void Print_Bolt_Nut();

// The viewer window.
extern pm::Page Form1;

}  // namespace fastener_size_table
