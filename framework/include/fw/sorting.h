#pragma once

// Sorts of the shared tables. A table sort reorders rows Imin..Imax by the
// key column |Jsort| (ascending for Jsort >= 0, descending below 0), moving
// columns 0..Jmax of the values and of the text companion with their row;
// equal keys keep their order in both directions. A bad request shows a
// message titled "Sub Sort_O" (and so on) and returns without sorting; the
// program goes on.
namespace fw {

void Sort_O(int Imin, int Imax, int Jmax, int Jsort);
void Sort_R(int Imin, int Imax, int Jmax, int Jsort);
void Sort_E(int Imin, int Imax, int Jmax, int Jsort);
void Sort_V(int Imin, int Imax, int Jmax, int Jsort);
void Sort_D(int Imin, int Imax, int Jmax, int Jsort);
// In double precision: values come back exactly as they were.
void Sort_S(int Imin, int Imax, int Jmax, int Jsort);

// Sorts rows 1..Srt_Tbl(0, 0) of Srt_Tbl ascending by column Jsort, moving
// columns 0..Srt_Tbl(0, 1).
void Sort_Tbl(int Jsort);

}  // namespace fw
