#pragma once

// The geometry of a two-sprocket roller-chain drive: link count and centre
// distance, sprocket outside diameters and a few further drive values.
// Lengths in mm, forces in kgf, torques in kgf*m.
namespace chain_drives {

// The drive's values, shared by the routines below. The inputs of the
// further values are zero until a caller sets them.
struct ChainDrive {
    // Pitch, tooth counts of the two sprockets, centre distance, link
    // count, outside diameters.
    float P = 0, z1 = 0, z2 = 0, C = 0, L = 0, Do1 = 0, Do2 = 0;

    // Link count of the modes other than 1: L = 180 / direction (degrees)
    // of the vector (P, A + 2B).
    float A = 0, B = 0;

    // Inputs of the further values: transmitted power kW (kilowatts) at
    // chain speed V (m/min); chain force Fd, pitch circle diameter DpLoad
    // of the loaded sprocket, efficiency e; Na, Nb, Lx; the factor K, the
    // chain mass w (kg/m) and the length Cx it hangs over.
    float kW = 0, V = 0;
    float Fd = 0, DpLoad = 0, e = 0, Na = 0, Nb = 0, Lx = 0, K = 0, w = 0, Cx = 0;

    // Further values (0 where a divisor is 0):
    float tensionFromPower = 0;    // F = 6120 kW / V
    float torqueAtEfficiency = 0;  // Fd DpLoad / (2000 e)
    float meanCountLength = 0;     // (Na + Nb) / 200 Lx
    float lengthPerTorqueA = 0;    // Na e / (DpLoad / 20) Lx
    float lengthPerTorqueB = 0;    // Nb e / (DpLoad / 20) Lx
    float tensionWithSag = 0;      // Fd K + 2.1 w Cx 0.14
};
extern ChainDrive drive;

// Constant of the centre distance from the link count: 8 / 9.86 (close to
// 8 / pi^2).
inline constexpr double kCentreConstant = 0.8113590263691685;

// Mode 1: the even link count L for P, z1, z2 and the wanted centre
// distance C, then C replaced by the exact centre distance for L. Other
// modes: L = 180 / the direction of (P, A + 2B). Returns false, with a
// message and the drive unchanged, where it cannot be formed (mode 1: P or
// C not above 0, a tooth count below 1; other modes: a direction of 0).
bool Chain_Links(int mode);

// Do1 and Do2 = P (0.6 + 1 / tan(180 / z)) (0 for fewer than 3 teeth) and
// the further values.
void Chain_Drive_Calc();

// The link count and centre distance of mode 1 without the shared values:
// L even and above the exact count for the centre distance C. Both 0
// unless P and C are above 0.
struct LinksAndCentre {
    float L = 0, C = 0;
};
LinksAndCentre linksForCentre(float P, float z1, float z2, float C);

// Outside diameter of a sprocket of z teeth for pitch P; 0 below 3 teeth.
float outsideDiameter(float P, float z);

}  // namespace chain_drives
