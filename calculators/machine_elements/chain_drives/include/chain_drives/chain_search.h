#pragma once
#include <array>
#include <vector>

// Roller chains for a required torque by the low-speed method: one
// candidate per strand count with the largest sprocket that stays inside
// an envelope diameter. Gravitational units: mm, kgf, kgf*m.
namespace chain_drives {

// The multi-strand factor of 1..6 strands (index 0 unused).
inline constexpr std::array<float, 7> kStrandFactors{0, 1, 1.7f, 2.5f, 3.3f, 3.9f, 4.6f};
// The allowable torque over the load factor must be this many times the
// required torque.
inline constexpr float kRequiredSafety = 1.8f;

// One chain found: strands k, chain No., pitch P, tooth count z, pitch
// circle Dp = P / sin(180/z), allowable tension Fa of k strands (3
// significant digits), allowable torque Fa (Dp / 2) / Kf / 1000 and safety
// (allowable / required torque), both to 3 significant digits, envelope
// Doo = Dp + H and the strand factor. `sufficient` is false for the
// largest chain standing in when none carries the torque.
struct ChainCandidate {
    int strands = 0;
    float No = 0, P = 0, z = 0, Dp = 0, Fa = 0, allowableTorque = 0, safety = 0, Doo = 0, factor = 0;
    bool sufficient = true;
};

// For k = 1..6 strands, the first catalog chain (No. 11 upward) whose
// sprocket of at least 9 teeth fits inside Doo and carries Kf T with the
// safety 1.8; when none carries it, the largest chain with its sprocket
// stands in, marked insufficient. A strand count that meets a chain whose
// 9-tooth sprocket no longer fits ends without a result. A strand count
// whose chain equals the one before adds nothing, but for the first strand
// count that carries the torque after a stand-in of the same chain. Needs
// Chain_ loaded.
// Kf, T or Doo not finite and above 0 give no candidate.
std::vector<ChainCandidate> chainCandidates(float Kf, float T, float Doo);

// Column of R_ that marks an insufficient stand-in with 1 (0 otherwise).
inline constexpr int kInsufficientColumn = 11;

// chainCandidates into rows 1..n of R_ (columns 1 strands, 2 No., 3 P,
// 4 z, 5 Dp, 6 Fa, 7 allowable torque, 8 safety, 9 Doo, 10 strand factor,
// 11 the insufficient mark), Ri_MAX = n; rows beyond n keep what they
// held. Returns n.
int c_Chain(float Kf, float T, float Doo);

}  // namespace chain_drives
