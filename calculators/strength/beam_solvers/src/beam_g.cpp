/*
 * Holds the gravity beam's dimensions, stiffnesses and result tables as globals and hands them to
 * the shared solver. A window sets the values and E_, calls Beam_15 or Beam_45 with the evaluation
 * point, and then reads the tables. Both calls work on the same tables, so results must be read
 * before the next one.
 */
#include "beam_solvers/beam_g.h"

#include "editions.h"
#include "models.h"
#include "resets/registry.h"
#include "solver.h"

namespace beam_g {

float YM = 0;
float U12 = 0, U24 = 0, U45 = 0, U15 = 0;
float Ix = 0, Ix12 = 0, Ix24 = 0, Ix45 = 0;

fw::Table2<float> Shear_("Shear_", 30, 5);
fw::Table2<float> Moment_("Moment_", 30, 5);
fw::Table2<float> Defl_("Defl_", 30, 5);
fw::Table2<float> Slope_("Slope_", 30, 5);
fw::Table2<float> React_("React_", 30, 5);

namespace {

void resetModel() {
    YM = U12 = U24 = U45 = U15 = 0;
    Ix = Ix12 = Ix24 = Ix45 = 0;
    for (fw::Table2<float>* t : {&Shear_, &Moment_, &Defl_, &Slope_, &React_}) t->clear();
}
RESETS_ENTRY("beam solvers gravity", resets::Layer::Modules, &resetModel);

}  // namespace

void Beam_15(float X) { beam_core::solve(beam_core::kBeam15G, beam_core::gravityModel(), X); }
void Beam_45(float X) { beam_core::solve(beam_core::kBeam45G, beam_core::gravityModel(), X); }

}  // namespace beam_g

namespace beam_core {

// U15 is the window's: the gravity solvers take the length from its parts.
const Model& gravityModel() {
    using namespace beam_g;
    // Built on the first call and shared by both solvers; the initializers must stay in Model's
    // member order.
    static const Model kModel{YM,   U12,    U24,     U45,   nullptr, &Ix,    Ix12,    Ix24,
                              Ix45, Shear_, Moment_, Defl_, Slope_,  React_, nullptr, nullptr};
    return kModel;
}

}  // namespace beam_core
