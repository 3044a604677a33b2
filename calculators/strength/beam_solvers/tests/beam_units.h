#pragma once
#include <ostream>
#include <cmath>
#include <string>
#include <vector>

#include "beam_solvers/beam_g.h"
#include "beam_solvers/beam_si.h"
#include "fw/table.h"
#include "fw/tables.h"

// The two unit editions of the beam model behind one face, so that one
// table of cases runs against both.
namespace beam_test {

struct Units {
    const char* name;
    float* YM;
    float *U12, *U24, *U45;
    float *Ix12, *Ix24, *Ix45;
    fw::Table2<float>*Shear_, *Moment_, *Defl_, *Slope_, *React_;
    void (*Beam_15)(float);
    void (*Beam_45)(float);
    double momentSign;  // of the stored moments against sagging positive
    float modulus;      // a modulus both editions take as it is
};
// A failing case is named by its edition, not by an address.
inline void PrintTo(const Units* u, std::ostream* os) { *os << u->name; }

inline const Units kSI{"SI",
                       &beam_si::YM,
                       &beam_si::U12,
                       &beam_si::U24,
                       &beam_si::U45,
                       &beam_si::Ix12,
                       &beam_si::Ix24,
                       &beam_si::Ix45,
                       &beam_si::Shear_,
                       &beam_si::Moment_,
                       &beam_si::Defl_,
                       &beam_si::Slope_,
                       &beam_si::React_,
                       &beam_si::Beam_15_SI,
                       &beam_si::Beam_45_SI,
                       1,
                       200000};
inline const Units kGravity{"gravity",
                            &beam_g::YM,
                            &beam_g::U12,
                            &beam_g::U24,
                            &beam_g::U45,
                            &beam_g::Ix12,
                            &beam_g::Ix24,
                            &beam_g::Ix45,
                            &beam_g::Shear_,
                            &beam_g::Moment_,
                            &beam_g::Defl_,
                            &beam_g::Slope_,
                            &beam_g::React_,
                            &beam_g::Beam_15,
                            &beam_g::Beam_45,
                            -1,
                            20000};

struct LoadRow {
    float typ, value, pos, range;
};

// The beam and its loads in rows 1.., and in SI an
// own-weight row of no weight (kind 2, value 0) in row 0.
inline void setBeam(const Units& u, float U12, float U24, float U45, float Ix, const std::vector<LoadRow>& loads) {
    *u.YM = u.modulus;
    *u.U12 = U12;
    *u.U24 = U24;
    *u.U45 = U45;
    *u.Ix12 = *u.Ix24 = *u.Ix45 = Ix;
    fw::E_(0, 0) = 2;
    int i = 1;
    for (const LoadRow& r : loads) {
        fw::E_(i, 0) = r.typ;
        fw::E_(i, 1) = r.value;
        fw::E_(i, 2) = r.pos;
        fw::E_(i, 3) = r.range;
        ++i;
    }
    fw::Ei_MAX = static_cast<int16_t>(i - 1);
}

// Within the rounding of the gravity tables (3 significant digits).
inline bool near(double actual, double expected) {
    return std::fabs(actual - expected) <= 5e-3 * std::fabs(expected) + 1e-9;
}

}  // namespace beam_test
