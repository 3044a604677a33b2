#pragma once

// Window routines of the calculator template that the viewers without
// inputs keep: a clean page before a display, and the result lister that
// prints R_ as a table. The guide line itself is Sousa (guide_line.h).
namespace catalog_viewer {

// Clears the page (PubObj), releases the pause (Pause_On 0, cmdPause back
// to "Puase" on pale green) and hides lblSousa(0..9).
void Cls_Sousa_Hide();

// How Print_R lays out R_: the table origin, the last column, and what
// differs between the windows that list through it.
struct ResultListing {
    float x0 = 20, y0 = 20;
    int columns = 0;              // R_ columns 1..columns are printed
    bool textColumn = false;      // R_Txt column 0 is printed as well (Jmax negative)
    bool rowNumbers = false;      // running row numbers left of the rows (Ista positive)
    bool rulesEveryFive = false;  // rules above rows 6, 11, 16, ...
    bool headerBox = false;       // grey box over the header, 5 mm high
};

// Prints R_ / R_Txt rows 1..Ri_MAX through O_ / O_Txt with PrintJL_2 at
// size 10, zeros blank, one header line (Head_Txt as the caller set it),
// then clears the row styles. Ri_MAX 0 takes the count from R_(0, 0). With
// nothing to print it says so ("Private Sub Print_R") and returns false.
// A count beyond the tables is cut to what they hold.
bool Print_R(const ResultListing& listing);

}  // namespace catalog_viewer
