#pragma once
#include <cstdint>
#include <string>

// The parts of a turntable about its swivel axis. A part is a straight bar
// of one section, in a number of identical pieces, lying with one of its
// own axes (Z along its length) parallel to the swivel axis, its centroid at
// an offset from the swivel centre.
//
// The part list is D_ / D_Txt: D_(0, 0) the number of parts, rows 1..n
//   0 section (Section), 1 count, 2 specific gravity (0: unknown),
//   D_Txt(i, 3) the axis letter "X", "Y" or "Z", 4 / 5 X / Y offset mm,
//   6 drawing angle (not read here), 7..9 dimensions mm (D, t | H, B, t),
//   10 length mm, 11 mass of one piece kg (read when the specific gravity is
//   0), then the results: 2 the specific gravity used, 11 the mass of the
//   row kg, 12 J about the part's own axis, 13 J about the swivel axis,
//   kg*m^2, each to 3 significant digits.
namespace swivel_inertia {

enum Section : int { kRoundBar = 1, kRoundPipe = 2, kRectangle = 3, kRectanglePipe = 4 };

// Number of dimensions a section is given by (0 for an unknown code).
int dimensionCount(int section);

// Works through rows 1..D_(0, 0) in order, computing in double and storing
// in single. A row that fails a check gets its message (title
// "Sub Kansei_Mo_4_SI") and ends the procedure: the rows before it keep
// their new results, it and the rows after it stay as they were. `flag` 1:
// the swivel radius is measured from the swivel centre.
void Kansei_Mo_4_SI(int16_t flag);

// Empty when the wall leaves a hollow; otherwise why it does not: a round
// pipe's wall t of half its diameter D or more, a rectangular pipe's of half
// its height H or width B or more. Other sections are never refused.
std::string wallRefusal(int section, float dim1, float dim2, float dim3);

}  // namespace swivel_inertia
