#pragma once

// Printing the current page with the framework's header.
namespace fw {

// Prints PubObj: the focus to txtEsc, the guide labels, lblAN and the frame
// lines hidden, the header written on the page (author label, program date,
// file name line, date and time), then the page image to the printer. In
// guidance mode (AN_Mode on) the page is only shown with its header for
// 5 s. Afterwards the frame lines (and lblAN in guidance mode) come back;
// the guide labels stay hidden and the header stays on the page. Returns
// whether the page reached the printer (false in guidance mode, and when
// the printer failed: the user has then been told).
bool Printer_Print();

// Left edge (page mm) of the date and time a printout writes into its
// header, at the top of the page: texts that must stay readable on a
// printout end left of it.
float printClockLeft();

// Printer_Print with cmdAdd hidden while printing.
bool Printer_Print_Btn();

// Developer page of the date and time values, written from (x, y) down.
void Print_Abs_Day(float x, float y);

}  // namespace fw
