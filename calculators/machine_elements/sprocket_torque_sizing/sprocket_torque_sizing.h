#pragma once
#include <string>
#include <vector>

#include "chain_drives/chain_search.h"
#include "pm/page.h"

// sprocket_torque_sizing: RS roller chains for a required torque on the
// driven sprocket by the low-speed method (gravitational units). The user
// enters the torque, the largest sprocket envelope Doo and the required
// centre distance and picks the service condition; every strand count's
// chain with its largest sprocket is listed. Choosing a candidate's strand
// button lays out the drive: the driving sprocket's teeth on a scroll bar,
// the outside diameters, the even link count and the centre distance.
namespace sprocket_torque_sizing {

// The main window.
extern pm::Page Form1;

// The window's input rows: torque, largest diameter, centre distance.
inline constexpr int kInputRows = 3;

// ---- the drive of a chosen candidate (no window involved) ----

// Smallest gap between the two sprockets' outside diameters (mm).
inline constexpr float kSprocketGap = 3;
// Fewest teeth of the driving sprocket, and the count the bar starts at.
inline constexpr int kLeastDrivingTeeth = 9;
inline constexpr int kStartDrivingTeeth = 13;

// The drive of a candidate (chain No., pitch P, driven teeth Z2 and its
// pitch circle) with Nt driving teeth: pitch circles Dp1, Dp2 (3
// decimals), outside diameters Do1, Do2 (1 decimal); the smallest centre
// distance from the outside diameters Co = (Do1 + Do2) / 2 + 3 mm; the even
// link count Lmin and its centre distance Cmin (3 decimals) from Co; the
// link count L and centre distance C of the drive, computed again from the
// required centre distance when that is larger (`fitted`).
struct DriveLayout {
    float No = 0, P = 0, Nt = 0, Z2 = 0;
    float Dp1 = 0, Dp2 = 0, Do1 = 0, Do2 = 0, Co = 0;
    float Lmin = 0, Cmin = 0, L = 0, C = 0;
    bool fitted = false;
};
DriveLayout driveLayout(const chain_drives::ChainCandidate& chain, int Nt, float requiredC);

// ---- the window's routines ----

// The driving-teeth bar beside the table: its caption's left, the bar's
// left and the left of its labels (max, Nt =, min) as designed; moved right
// as one where a wide table reaches under them.
inline constexpr float kTeethCaptionX = 160, kTeethBarX = 165, kTeethLabelsX = 172;

// The page cleared and every result control out of sight: the table's
// strand buttons, the drive's bar and labels.
void resetListing();
void Re_Input();
void Inp_Chk_Next();
void inputRowEnter(int i);
void optKuse_Click(int i);
void Calc();
// Lists the candidates; false (with its message) when there are none.
bool Print_R();
void optRetu_Click(int i);
void vscNt_Change();
void Sousa(const std::string& key);
void menu(int n);

// The window's state.
struct WindowState {
    float Kf = 0;                                          // 0 until a service condition is chosen
    float requiredC = 0;                                   // the required centre distance of the last calculation
    std::vector<chain_drives::ChainCandidate> candidates;  // as listed
    int chosen = 0;                                        // candidate row whose strand button is set, 0: none
    DriveLayout layout;                                    // of the chosen candidate at the bar's teeth
    float tableRight = 0;                                  // right end of the listed table (page mm)
};
extern WindowState state;

}  // namespace sprocket_torque_sizing
