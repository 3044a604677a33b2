#pragma once
#include "pm/page.h"

// The transfer drawing window: the second window of a loading-linkage
// program. An adopted configuration is written into its boxes; an option of
// "表示" draws it in all steps (21 positions with the paths of the work's
// ends, the travel arcs, dimensions and point labels) or animates it driven
// by a small motor crank. Both run as sequences: a command chosen during a
// wait of the animation abandons it there.
namespace transfer_window {

// The page, named "Form2".
extern pm::Page Form2;

// The values of an adopted configuration (lengths in mm, angles in degrees).
struct Configuration {
    float Lw = 0, U12 = 0, V12 = 0, R1 = 0, R2 = 0, L1 = 0, L2 = 0, L56 = 0;
    float A1_STA = 0, A1_END = 0;
    float g_Width = 0, g_Height = 0, g_X1 = 0, g_Y1 = 0;
};

// Makes the window the current page, shown (loaded first when it is not),
// and writes the configuration into its boxes as general number texts.
// Nothing is drawn until the user picks a drawing option.
void open(const Configuration& c);

// Makes the window the current page, shown, with its boxes as they are
// (empty when it was not open): for a program whose rows lack the values.
void openEmpty();

// Unloads the window when it is open (a new search made its configuration
// stale); the current page goes back to the main window.
void closeIfOpen();

// Drawing modes of optDraw(i).
inline constexpr int kAnimation = 0;
inline constexpr int kAllSteps = 1;

inline constexpr int kAllStepsPositions = 21;
inline constexpr int kAnimationFrames = 145;  // motor angle 0 to 360 by 2.5
inline constexpr float kFrameWait = 0.05f;

// Messages of the window.
inline constexpr const char* kNoData = "ﾃﾞ-ﾀ なし";
inline constexpr const char* kCalcTitle = "Form2  Private Sub Calc";
inline constexpr const char* kLinkAngle = "リンク角 Min <= 0";
inline constexpr const char* kXYTitle = "Private Sub XY";
inline constexpr const char* kStopText = "３秒 停止";

}  // namespace transfer_window
