#pragma once

// Questions on the helical gear catalog: allowable tooth-surface torque of
// a stock gear at any speed, a formula torque with a load factor, and the
// thrust of a gear. Torque kgf m, speed rpm, lengths mm, forces kgf.
// A call outside the catalog is the caller's misuse: a box titled with the
// function's name, then the program ends.
namespace gears {

// Torque of the fully carburised stock gear of module index K (1..5) with
// Z teeth at Ns rpm (0.001..3000), load factor 1. Reloads the catalog
// first (the shared point table may have been overwritten). Ns up to 50
// gives the 50 rpm value, a catalog speed its catalog value; between two
// catalog speeds the straight-line value, to 3 significant digits (4 while
// Debug_On is set).
float Tor_Ns(float K, float Z, float Ns);
// Tor_Ns(K, Z, 100) to 3 significant digits.
float Tor_Ns_100(float K, float Z);
// The torque at 100 rpm scaled by the module's speed factor l Ns^h and
// divided by the load factor Kf (1..2.25); module 1.0..3.0 in steps of .5.
float Tor(float Kf, float Module, float Z, float Ns);
// Thrust FS (kgf) of a helical gear of pitch diameter Dp (mm) carrying T
// (kgf m): Pround_Sig(Pround_Sig(537.4 / Dp, 3) T, 3).
float Ns_Keisuu(float Dp, float T);
// Retired: tells the developer to call Tor_Ns instead, then the program
// ends.
[[noreturn]] void Tor_Data();

}  // namespace gears
