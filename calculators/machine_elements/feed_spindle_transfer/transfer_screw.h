#pragma once
#include <string>
#include <vector>

// The selection of a rolled ball screw that moves a table (and a work on
// it) back and forth, horizontally or vertically (SI units: N, mm, s, N*m,
// kg*m^2): the axial loads of each phase of the motion, the mean axial
// load, the least lead and the accuracy grade, then the first three screws
// of the catalog that pass buckling, compression, critical speed and life,
// with their drive torques. Reads the ball-screw catalog (d_Mkr_BSc).
namespace feed_spindle_transfer {

enum class Transfer { Horizontal = 1, Vertical = 2 };

// The duty as the window's boxes and options give it.
struct Duty {
    float mt = 0, mw = 0;  // table and work mass (kg)
    float S = 0;           // stroke (mm)
    float Vmax = 0;        // top speed (mm/s)
    float t1 = 0, t3 = 0;  // acceleration and deceleration time (s)
    float nc = 0;          // return trips per minute
    float e_b = 0;         // largest backlash (mm)
    float e_p = 0;         // positioning accuracy over the stroke (mm)
    float s_f = 0;         // least feed per motor pulse (mm)
    float Lh_req = 0;      // required life (h)
    float N_mot = 0;       // motor speed (rpm)
    float J_mot = 0;       // motor inertia (kg*m^2)
    float i = 0;           // reduction ratio
    float mu = 0;          // friction coefficient of the guide
    float f = 0;           // guide resistance (N)
    Transfer type = Transfer::Horizontal;
    int support = 0;  // 1 fixed-free, 2 fixed-supported, 3 fixed-fixed
    float Kf = 0;     // load factor
};

// Why a duty cannot be run.
enum class DutyError {
    None,
    StrokeTooShort,  // the two ramps need more than the stroke (l2 < 0)
    CycleTooFast,    // one trip takes longer than the cycle allows (t4 < 0)
    NotFinite,       // a load or time has no finite value
};

// What the duty asks of any screw.
struct DutyValues {
    float m = 0;                           // moving mass (kg)
    float Nmax = 0;                        // top screw speed (rpm)
    float d_b = 0;                         // largest shaft diameter for the backlash (shown only)
    float Ph_v = 0, Ph_r = 0, Ph_min = 0;  // least lead from the speed, the resolution, both
    // Axial loads (N): accelerating, constant speed, decelerating; 4 to 6
    // the same going down (table only).
    float Fa1 = 0, Fa2 = 0, Fa3 = 0, Fa4 = 0, Fa5 = 0, Fa6 = 0;
    float Fmax = 0;
    float l1 = 0, l2 = 0, l3 = 0;  // travel of each phase (mm)
    float t2 = 0, t4 = 0;          // constant-speed and stop time (s)
    float Fm = 0;                  // mean axial load (N)
    std::string grade;             // accuracy grade
    DutyError error = DutyError::None;
};

// One screw that passed.
struct Candidate {
    int row = 0;       // catalog row
    std::string name;  // designation
    float d = 0, Ph = 0, Ca = 0, C0a = 0, dp = 0, d1 = 0, clearance = 0;
    float jPerMm = 0;              // shaft inertia per mm (kg*cm^2/mm)
    float nutL = 0;                // nut length
    float shaftEnd = 0;            // 5 d
    float La = 0;                  // shaft length: stroke + nut + shaft end
    float P1 = 0, P1Safety = 0;    // buckling load (N) and its safety
    float P2 = 0, P2Safety = 0;    // allowable compression (N) and its safety
    float Ns = 0, Nc = 0;          // screw speed at Vmax, critical speed (rpm)
    float N_DN = 0;                // speed limit by DN (rpm)
    float Nm = 0;                  // mean speed (rpm)
    float L = 0, Lh = 0;           // rated life (10^6 rev) and hours
    float omega = 0;               // angular acceleration (rad/s^2)
    float Js = 0, Jw = 0, Jt = 0;  // screw, work and total inertia (kg*m^2)
    float Ta = 0, Tf = 0;          // acceleration and friction torque
    // Torques of the phases (N*m), 1 to 3 (going up when vertical), 4 to 6
    // going down; T[0] unused.
    float T[7] = {};
    float Trms = 0;  // required motor torque
};

// The support coefficient of the critical speed (3.4, 15.1, 21.9); 0 for
// a support not in 1..3.
float criticalSpeedFactor(int support);

// Largest shaft diameter the backlash allows (12, 28, 32, 45, 50).
float backlashDiameter(float e_b);

// Loads, travel, times, mean load, least lead and grade. A duty that
// cannot be run carries its error; its values are filled as far as they go.
DutyValues dutyValues(const Duty& duty);

// The catalog rows in order: the first three that pass (only the first of
// a shaft and lead after an accepted one). None for a duty in error.
std::vector<Candidate> candidateWalk(const Duty& duty, const DutyValues& v);

// The message for a duty that cannot be run ("" for none).
std::string dutyErrorText(DutyError error);

}  // namespace feed_spindle_transfer
