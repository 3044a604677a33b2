#pragma once
#include <string>

// The section picker's list apart from its page: one steel-section family
// of the catalog in R_/R_Txt (Katakou_Data has run), and the section values
// of a flat bar by thickness and height.
namespace flexure_case_workbench {

inline constexpr int kPickerFamilies = 11;
// The flat-bar list takes at most this many sizes; the page shows 41.
inline constexpr int kFlatBarRows = 50;
inline constexpr int kPickerShownRows = 41;

// Caption of family k (1..11) and the width of its "呼び" column.
std::string familyCaption(int k);
int familyColumnWidth(int k);

// Lists family k into R_/R_Txt rows 1..Ri_MAX: R_Txt(r, 0) label and
// dimensions (family 8: "Sch 80"), R_Txt(r, 1) the designation, R_(r, 1)
// the first dimension (flat bar: its thickness), 2 Ix, 3 Zx, 4 unit mass,
// 5 k min; R_(0, 1) = k. The flat bars only from 50 mm wide and 9 mm thick.
// A k outside 1..11 lists nothing (Ri_MAX 0).
void listFamily(int k);

// Ix (cm^4) and Zx (cm^3) of a flat bar T x H (mm) bent about the axis
// parallel to T, 3 significant digits.
struct Section {
    float Ix = 0, Zx = 0;
};
Section flatBarSection(float T, float H);
// The thickness and height the picker accepts.
bool flatBarThicknessOk(float T);
bool flatBarHeightOk(float H);

}  // namespace flexure_case_workbench
