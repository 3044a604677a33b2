#pragma once
#include <string>

#include "pm/page.h"

// brace_rotation_stiffness: the tie members that join the two arms of a
// scissor lift act in parallel against a torque twisting one arm against the
// other: their torsional rigidities Re add up. The user gives the tie length
// and the torque and adopts any number of members (catalog round bars,
// pipes, square and rectangular pipes, plate-closed channels, or a flat bar
// or rectangular pipe of given dimensions); the page shows the twist angle,
// the displacement per metre of arm and each member's rigidity, stress and
// weight (SI: N*m, mm, N/mm^2, kg; G 79380 N/mm^2).
//
// Candidate rows are O_(1..50), member rows E_(51..Ei_MAX) (Ei_MAX 50: no
// member), columns 0..20 as the Row enum names them.
namespace brace_rotation_stiffness {

extern pm::Page Form1;

// Page place of the tables, mm.
inline constexpr float x0 = 25, y0 = 58;
// Rows of the candidates and of the members.
inline constexpr int kCandidates = 50;
inline constexpr int kFirstMember = 51, kLastMember = 100;
inline constexpr int kColumns = 20;

// Columns of a candidate or member row.
inline constexpr int kDiameter = 1;  // outer diameter, kinds 1 to 4
inline constexpr int kRe9 = 2;       // Re / 10^9, 3 significant digits
inline constexpr int kStress = 3;    // N/mm^2, set by the calculation
inline constexpr int kWeight = 4;    // kg over the tie length
inline constexpr int kK1 = 5;
inline constexpr int kK2 = 6;
inline constexpr int kAe = 7;
inline constexpr int kSe = 8;  // Se, or for a channel the length / thickness sum
inline constexpr int kRePerWeight = 9;
inline constexpr int kRe = 10;  // N*mm^2/rad
inline constexpr int kDim1 = 11;
inline constexpr int kDim2 = 12;
inline constexpr int kWall = 13;  // wall T, or a channel's web t1
// kg/m, so that a new tie length gives each member its new weight.
inline constexpr int kUnitWeight = 14;
inline constexpr int kKind = 20;

// Member kinds, the codes of the option buttons optZa(1..9).
inline constexpr int kRoundBar = 1;
inline constexpr int kSgp = 2;
inline constexpr int kSch80 = 3;
inline constexpr int kSch160 = 4;
inline constexpr int kSquarePipe = 5;
inline constexpr int kRectPipe = 6;
inline constexpr int kChannel = 7;
inline constexpr int kFlatBar = 8;
inline constexpr int kGivenRectPipe = 9;

// The members adopted: Ei_MAX - 50.
int memberCount();

void Restart_Input();
void Page_Clear();
void Inp_Chk_Next();
void inputRowEnter(int i);
void Sousa(const std::string& key);

// Step groups of the window: the candidate list of a kind, a section of
// given dimensions, adoption, deletion, the calculation and its page.
void candidateList(int k);
void sizeKey(int i, int& key);
void Calc_Twist();
void adoptCandidate(int i);
void adoptPreview();
void dropPreview();
void deleteMember(int i);

// Figures and text pages.
void Brace_Sketch();
// The sections of member rows first..last (E_ rows).
void memberSketches(float y, int first, int last);
void Read_Me_Page();
void Formula_Page();
void gTeikou(float code, float x, float y, float size, int count);

void menu(int n);

}  // namespace brace_rotation_stiffness
