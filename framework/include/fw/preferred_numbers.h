#pragma once
#include <cstdint>

#include "fw/table.h"

// Preferred numbers of the Renard series, a list of primes, and random
// picks without repetition from a range of whole numbers with the
// reorderings built on them. Random numbers come from the platform's
// generator, reseeded from the clock where a routine says so.
namespace fw {

extern Table1<float> Ref_Val;      // preferred numbers, count in Ref_Val(0)
extern Table1<int16_t> Prime_Tbl;  // primes (and 1), count in Prime_Tbl(0)
extern Table1<float> Rnd_Tbl;      // picks from element 1

// The numbers of series R (5, 10, 20 or 40, from the rounded R40 of ISO 3)
// from the first not below Min to the first not below Max, both included,
// from 10^-5 up. Another R, or Min >= Max, ends the program after a box
// titled "Sub Ref_Num" (some programs only return, without results); a range
// needing more than Ref_Val holds is a misuse.
void Ref_Num(float R, float Min, float Max);
// How many numbers Ref_Num(R, Min, Max) would list, without a message: 0
// for a call Ref_Num refuses. Lets a window refuse a range its tables
// cannot hold before asking for it.
int Ref_Num_Count(float R, float Min, float Max);

// The first n entries not below m of the list 1, 2, 3, 5, 7, ... cut at
// min(8n, 1000) entries; Prime_Tbl(0) keeps its value when none qualifies.
void Prime_N(int16_t n, int16_t m);

// a + (b - a)·r, reseeded from the clock.
float Rnd_AB(float a, float b);
// Rnd_AB(a, b) rounded to a whole number; b when that lies above b.
float Rnd_Int(float a, float b);

// n picks without repetition from the whole numbers Int(lo)..Int(hi), the
// range repeated as often as n needs (at most 1000 candidates then), into
// Rnd_Tbl(1..n); the candidates go to O_(1.., 1) with their count in
// O_(0, 0), the picks to O_(1..n, 2) (in some programs only while Debug_On
// is -1). An empty range that n needs, or more candidates than O_ (or the
// list without O_) holds, ends the program after its box.
void Rnd_Pick(int16_t n, float lo, float hi);
// Rnd_Pick(n, Fix(lo), Fix(hi)), each pick plus a random fraction rounded to
// d decimals, also into O_(1..n, 1). With Debug_On the developer labels
// lblOOF show them.
void Rnd_List(int16_t n, float lo, float hi, int16_t d);
// Rows 1..n of E_ (columns 0..m) receive the rows Rnd_Pick(n, 1, hi) picked;
// with hi = n a random permutation. E_Txt stays.
void Rnd_Order(int16_t n, int16_t hi, int16_t m);
// N_ reduced to its values from Min to Max, sorted and then shuffled, each
// value once; the count in N_(0). An N_ of fewer than two values, or one
// with no value in the range's reach, ends the program after a box titled
// "Sub Rnd_N".
void Rnd_N(int16_t Min, int16_t Max);

// All results empty and the clock reseed forgotten (tests).
void resetPreferredNumbers();

}  // namespace fw
