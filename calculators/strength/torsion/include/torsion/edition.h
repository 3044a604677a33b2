#pragma once

// The two unit editions of the torsion formulas. They share every function
// and message and differ in their constants only: the SI edition (N*m, mm,
// N/mm^2, kg; G 79380) works with its own rounded constants, the
// gravitational edition (kgf*m, mm, kgf/mm^2, kgf; G 8100) with the exact
// expressions they round. A torque is multiplied by 1000 inside (N*m to
// N*mm, kgf*m to kgf*mm).
namespace torsion {

struct Edition {
    double G;            // shear modulus
    double piG;          // pi * G, of the round sections' rigidity pi G D^4 / 32
    double fourG;        // 4 * G, of the closed thin wall's rigidity
    double roundStress;  // 16000 / pi: stress = c * Tor / D^3
    double roundRad;     // 32000 / (pi G): twist = c * Tor / D^4, rad/mm
    double roundDeg;     // the same in deg/m
    double flatRad;      // 1000 / G: twist = c * K2 * Tor / (H B^3), rad/mm
    double flatDeg;      // the same in deg/m
    double closedRad;    // 1000 / (4 G): twist = c * Se * Tor / (Ae^2 T), rad/mm
    double closedDeg;    // the same in deg/m
    // A pipe's stress is rounded to 4 significant digits before the usual 3.
    bool pipeStressTwiceRounded;
};

// 1000 * 180 / pi: rad/mm to deg/m.
inline constexpr double kDegPerMetre = 57295.77951308238;

// N*m, N/mm^2: the constants as the SI edition fixes them.
inline constexpr Edition kSI{
    .G = 79380,
    .piG = 249379.62484195753,
    .fourG = 317520,
    .roundStress = 5093,
    .roundRad = 0.1283,
    .roundDeg = 7352,
    .flatRad = 1000.0 / 79380,
    .flatDeg = 721.8,
    .closedRad = 0.003149,
    .closedDeg = 180.4,
    .pipeStressTwiceRounded = false,
};

// kgf*m, kgf/mm^2: the exact expressions.
inline constexpr Edition kGravitational{
    .G = 8100,
    .piG = 25446.900494077297,
    .fourG = 32400,
    .roundStress = 16000 / 3.141592653589793,
    .roundRad = 32000 / 25446.900494077297,
    .roundDeg = 1833464944.418636 / 25446.900494077297,
    .flatRad = 1000.0 / 8100,
    .flatDeg = kDegPerMetre * 1000 / 8100,
    .closedRad = 1000.0 / 4 / 8100,
    .closedDeg = kDegPerMetre * 1000 / 4 / 8100,
    .pipeStressTwiceRounded = true,
};

}  // namespace torsion
