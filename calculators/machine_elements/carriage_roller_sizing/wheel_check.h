#pragma once
#include <array>
#include <string>

// The check of a carriage wheel running back and forth on a rail: for four
// arrangements (a bare 6300 bearing, or two bearings of series 60, 62 or 63
// in a pressed-on tyre) the smallest bearing of the series that passes the
// static-load, life, pin-strength and (bare bearing) outer-ring checks.
// Gravitational units: kgf, mm, kgf/mm^2.
namespace carriage_roller_sizing {

// The inputs of one check, as the window passes them.
struct WheelInputs {
    float Typ_Pin = 1;    // 1 cantilever pin, 2 pin carried at both ends
    float Ef = 1;         // load factor, at least 1
    float Fw = 0;         // wheel load (its size is used)
    float Dwi = 1;        // smallest wheel diameter wanted (tyre arrangements)
    float Hw = 50;        // tyre hardness, HRC
    float Hr = 5;         // rail hardness, HRC
    float HB_Plus = 250;  // largest excess of the wheel's HB over the rail's
    float Bwe = 1;        // effective contact width; below 2: not given
    float Stw = 0;        // stroke, mm
    float Life_min = 0;   // required reciprocating life, 10^6
};

inline constexpr int kArrangements = 4;
inline constexpr int kResultRows = 28;

// One arrangement's column: rows 1..28 as the result table shows them (row
// 0 unused); all 0 when no row of the series passes.
struct ArrangementResult {
    bool found = false;
    std::array<float, kResultRows + 1> value{};
};

// The first input check that fails, in the order the check makes them.
enum class WheelError { None, Typ_Pin, Ef, Fw, Stw, Life_min };

struct WheelCheck {
    WheelError error = WheelError::None;
    float errorValue = 0;                                       // the value the failing check read
    bool hardRail = false;                                      // Hr above 11: warned, computed all the same
    std::array<ArrangementResult, kArrangements + 1> column{};  // 1..4
};

// Brinell hardness of a Rockwell C hardness by this program's cubic fit,
// to 3 significant digits (HRC 5: 166, 11: 186, 50: 477).
float wheelHardnessHB(float hrc);
// Allowable contact pressure of a rail and a wheel hardness (HRC), the
// wheel's Brinell hardness counted at most HB_Plus above the rail's.
float contactPressure(float hrRail, float hrWheel, float HB_Plus);
// The tyre's outside diameter for a bearing of bore d and outside diameter
// D: whole mm, an odd last digit other than 5 raised by one.
float tyreDiameter(float d, float D);
// Allowable contact load of a wheel of width J and diameter Dw.
float contactLoad(float J, float Dw, float Sc);

// The whole check without a window: inputs checked, every arrangement's
// series walked to its last row. Loads the catalog when it is empty.
WheelCheck checkWheels(const WheelInputs& in);

// The message text of a failed input check ("Typ_Pin = 3").
std::string wheelErrorText(WheelError error, float value);

// The window's routine: the messages of checkWheels (title "Sub c_Wheel_O";
// the hardness warning in the program's default title), then the result
// table in O_ printed at (Tbl_X0, Tbl_Y0) and a note under it for every
// arrangement without a passing bearing. A refused input prints nothing
// and leaves O_ as it was.
void c_Wheel_O(float Typ_Pin, float Ef, float Fw, float Dwi, float Hw, float Hr, float HB_Plus, float Bwe, float Stw,
               float Life_min);

// The hardness warning's text, shown by the window too.
std::string hardRailWarning();

}  // namespace carriage_roller_sizing
