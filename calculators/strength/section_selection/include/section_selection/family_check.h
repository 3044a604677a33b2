#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "section_selection/load_editor.h"

// The family check of the beam-check windows: every size of one steel
// family (or one section the user specifies) solved with its own weight and
// judged at the true extremes over the whole beam. Kept rows go to R_ /
// R_Txt rows 1..Ri_MAX: column 2 stress N/mm^2 (3 significant digits),
// 3 deflection mm, 4 slenderness, 5..20 the catalog row (6 k min cm, 7 unit
// mass kg/m, 8 Ix cm^4, 9 Zx cm^3); R_Txt(k, 1) the designation.
namespace section_selection {

// How a window judges a size: kept while the stress stays below 200, the
// slenderness within 500 and the deflection within length / divisor, where
// the length is the longest of the three (two supports) or the cantilever's.
struct CheckRules {
    BeamKind beam;
    float keptDeflectionDivisor;
};
inline constexpr CheckRules kTwoSupportCheck{BeamKind::TwoSupports, 300};
inline constexpr CheckRules kCantileverCheck{BeamKind::Cantilever, 200};

inline constexpr float kKeptStressBelow = 200;
inline constexpr float kKeptSlenderness = 500;
inline constexpr int kMostKeptSizes = 20;
inline constexpr int kHSectionRowsChecked = 25;
inline constexpr int kCatalogFamilies = 11;  // material options 1..11

// The keep rule on unrounded values: stress below 200, deflection within
// length / divisor (inclusive), slenderness within 500.
bool sizeKept(float stress, float deflection, float slenderness, float length, const CheckRules& rules);

// The reference length of the deflection and slenderness limits.
float checkedLength(BeamKind beam);

// Material option 1..11: its caption ("ﾁｬﾝﾈﾙ"), the width of its designation
// column in the result table and the sizes the walk checks.
std::string_view familyCaption(int option);
int familyNameWidth(int option);
int familyRowsChecked(int option);

enum class CheckOutcome {
    Kept,     // Ri_MAX > 0 rows listed
    None,     // no size passed (Ri_MAX = 0)
    Refused,  // the solver refused the beam (its message shown)
};

// The family of option 1..11 copied into D_ / D_Txt and walked in catalog
// order until 20 sizes are kept. Another option keeps nothing.
CheckOutcome checkFamily(int option, const CheckRules& rules);

// The sections a user may specify (material options 12..15).
enum class SpecifiedShape { Rectangle = 12, RoundBar = 13, RoundPipe = 14, GivenIZ = 15 };

// The boxes of a specified section: rectangle T x H, round bar D, pipe
// Do (D) x T, or Ix, Zx and unit mass Ww.
struct SpecifiedInputs {
    float T = 0, H = 0, D = 0, Ix = 0, Zx = 0, Ww = 0;
};

// The section values (cm, cm^2, cm^3, cm^4, kg/m) and its two texts: the
// result row's ("H=165   T=19") and the drawing page's ("H 165  T 19").
struct SpecifiedSection {
    float A = 0, Ix = 0, Zx = 0, Kmin = 0, Ww = 0;
    std::string rowText, pageTitle;
};

// A pipe whose wall is half its outside diameter or more has no bore: it is
// not a pipe (a solid bar is the round-bar option).
bool pipeWallTooThick(float D, float T);

// The section of the given boxes; none while a box it needs holds no
// positive finite value, or a pipe wall is too thick. `roundBarTitle` is the
// page title's text before the diameter ("   D" or "D").
std::optional<SpecifiedSection> specifiedSection(SpecifiedShape shape, const SpecifiedInputs& in,
                                                 std::string_view roundBarTitle);

// The beam solved once with the section: R_ row 1 (stress, deflection,
// slenderness except for given Ix and Zx, columns 6..9 the section values),
// R_Txt(1, 1) its text, Ri_MAX = 1. False when the solver refused.
bool checkSpecified(SpecifiedShape shape, const SpecifiedSection& s, const CheckRules& rules);

}  // namespace section_selection
