/*
 * Holds the inputs and results of the SI solvers as globals and binds them to the shared
 * implementation. Callers set the globals and call an entry; the solver reads them through the
 * references in siModel and writes tables and maxima back the same way. A refused call does not
 * clear the result tables.
 */
#include "beam_solvers/beam_si.h"

#include "beam_solvers/true_extremes.h"
#include "editions.h"
#include "fw/convert.h"
#include "models.h"
#include "resets/registry.h"
#include "solver.h"

namespace beam_si {

float YM = 0;
float U12 = 0, U24 = 0, U45 = 0, U15 = 0;
float Ix = 0, Ix12 = 0, Ix24 = 0, Ix45 = 0;
float Zx = 0, Ww = 0;
float Moment_max = 0, Defl_max = 0, Stress_max = 0;

fw::Table2<float> Shear_("Shear_", 30, 5);
fw::Table2<float> Moment_("Moment_", 30, 5);
fw::Table2<float> Defl_("Defl_", 30, 5);
fw::Table2<float> Slope_("Slope_", 30, 5);
fw::Table2<float> React_("React_", 30, 5);

namespace {

void resetModel() {
    YM = U12 = U24 = U45 = U15 = 0;
    Ix = Ix12 = Ix24 = Ix45 = Zx = Ww = 0;
    Moment_max = Defl_max = Stress_max = 0;
    for (fw::Table2<float>* t : {&Shear_, &Moment_, &Defl_, &Slope_, &React_}) t->clear();
}
RESETS_ENTRY("beam solvers SI", resets::Layer::Modules, &resetModel);

TrueExtremes inNewtonMetres(const beam_core::Prepared& p) {
    if (!p.ok) return {};
    const beam_core::Extremes x = beam_core::extremesOf(p.beam);
    // The division turns N*mm into N*m, so 2500000 becomes 2500; places and deflections stay in
    // mm.
    return {true,
            fw::CSng(x.momentMax / 1000),
            fw::CSng(x.momentMaxAt),
            fw::CSng(x.momentMin / 1000),
            fw::CSng(x.momentMinAt),
            fw::CSng(x.deflectionMax),
            fw::CSng(x.deflectionMaxAt),
            fw::CSng(x.deflectionMin),
            fw::CSng(x.deflectionMinAt)};
}

}  // namespace

bool Solve_15_SI(float X) { return beam_core::solve(beam_core::kBeam15SI, beam_core::siModel(), X); }
bool Solve_45_SI(float X) { return beam_core::solve(beam_core::kBeam45SI, beam_core::siModel(), X); }
void Beam_15_SI(float X) { Solve_15_SI(X); }
void Beam_45_SI(float X) { Solve_45_SI(X); }
// Fills the tables without the search for extremes, so Moment_max and Defl_max keep what an
// earlier solve left.
void Trial_15_SI(float X) {
    beam_core::solve(beam_core::kBeam15SI, beam_core::siModel(), X, beam_core::Scope::TablesOnly);
}
float Defl_15_SI(float X) { return beam_core::deflectionAt(beam_core::kBeam15SI, beam_core::siModel(), X); }

// Needs no solve beforehand: the beam is built afresh from the current globals, and Silent shows
// no message and writes no rounded modulus back.
TrueExtremes Mend_15() {
    return inNewtonMetres(beam_core::prepare(beam_core::kBeam15SI, beam_core::siModel(), beam_core::Mode::Silent));
}
TrueExtremes Mend_45() {
    return inNewtonMetres(beam_core::prepare(beam_core::kBeam45SI, beam_core::siModel(), beam_core::Mode::Silent));
}

}  // namespace beam_si

namespace beam_core {

const Model& siModel() {
    using namespace beam_si;
    // Built once, but it holds references and pointers, so later changes to the globals are seen.
    // The null stands for Ix, which neither SI edition takes as a default.
    static const Model kModel{YM,   U12,    U24,     U45,   &U15,   nullptr, Ix12,        Ix24,
                              Ix45, Shear_, Moment_, Defl_, Slope_, React_,  &Moment_max, &Defl_max};
    return kModel;
}

}  // namespace beam_core
