/*
 * Runs the two-support SI solver at one position and copies row 0 of its result tables, the totals
 * over the load rows, into one-dimensional tables for other readers.
 */
#include "beam_solvers/beam_points.h"

#include "beam_solvers/beam_si.h"
#include "resets/registry.h"

namespace beam_points {

fw::Table1<float> BM_Pt("BM_Pt", 0, 5);
fw::Table1<float> Y_Pt("Y_Pt", 0, 5);
fw::Table1<float> Slope_Pt("Slope_Pt", 0, 5);
fw::Table1<float> Rx_Pt("Rx_Pt", 0, 5);
float BM_Max = 0;

namespace {

void resetPoints() {
    for (fw::Table1<float>* t : {&BM_Pt, &Y_Pt, &Slope_Pt, &Rx_Pt}) t->clear();
    BM_Max = 0;
}
RESETS_ENTRY("beam points", resets::Layer::Modules, &resetPoints);

}  // namespace

void Beam_15_SI(float X) {
    // A refused solve leaves the previous results standing, since nothing here is written before
    // this return.
    if (!beam_si::Solve_15_SI(X)) return;
    for (int i = 0; i <= 5; ++i) {
        BM_Pt(i) = beam_si::Moment_(0, i);
        Y_Pt(i) = beam_si::Defl_(0, i);
        Slope_Pt(i) = beam_si::Slope_(0, i);
    }
    Rx_Pt(2) = beam_si::React_(0, 2);
    Rx_Pt(4) = beam_si::React_(0, 4);
    BM_Max = beam_si::Moment_max;
}

}  // namespace beam_points
