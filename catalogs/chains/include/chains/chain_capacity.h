#pragma once
#include <span>

// Transmission capacity of RS roller chains: the catalog's capacity tables
// as one formula per chain size,
//   PM = Kr * A * N^B * Z^(C * N^D)   (kW),
// for a small sprocket of Z teeth at N rpm. The coefficients are this
// formula's own; Chain_'s capacity columns hold other values and are not
// read.
namespace chains {

// The fitted coefficients of one chain No. and the speed range (rpm) the
// fit covers.
struct CapacityFit {
    int No;
    float A, B, C, D;
    float Nmin, Nmax;
};

// The 13 chain Nos 25 to 240 in ascending order.
std::span<const CapacityFit> capacityFits();

// The fit of chain No, null for a chain without one (Nos 11 and 15 too).
const CapacityFit* capacityFit(int No);

// Strand factor Kr of a chain of 1 to 6 strands (1, 1.7, 2.5, 3.3, 3.9,
// 4.6); 0 outside that range.
float strandFactor(int Retu);

// PM (kW) to 3 significant figures for chain No, Retu strands, a small
// sprocket of Z teeth at N rpm. N is taken into the fit's speed range
// first (below Nmin raised, then above Nmax lowered). A chain No. without a
// fit, a strand count outside 1..6, fewer than one tooth or a speed that is
// no number show their message and give 0.
float FN_Chain_PM(int No, int Retu, int Z, float N);

}  // namespace chains
