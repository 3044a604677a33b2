#pragma once
#include <string>

#include "drawing/figure_fit.h"
#include "fw/guidance.h"
#include "fw/read_me.h"
#include "fw/result_lister.h"
#include "multibar_linkage/linkage.h"
#include "pm/page.h"

// What both multi-bar windows share: the figure of the linkage, the checks
// of their first rows, their guides, the placeholder read-me pages of their
// menus and the program template's result lister with its adopt buttons.
namespace multibar_windows {

inline constexpr const char* kNoDimensions = "寸法をｲﾝﾌﾟｯﾄしてください";
inline constexpr const char* kTitle = "機構学　　";

// ---- the figure, model millimetres at drawing::Ko = 10 ----

// The figure's area on each window (page mm), right of its input rows and
// option frames, and its placement: Ko 10 with no offsets, as the windows
// were laid out for, while the figure stays in the area and reads; else
// fitted into it.
inline constexpr drawing::PageArea kGivenFigureArea{.left = 75, .top = 10, .right = 190, .bottom = 178};
inline constexpr drawing::PageArea kStudyFigureArea{.left = 96, .top = 10, .right = 195, .bottom = 178};
void placeFigure(const drawing::ModelExtent& extent, const drawing::PageArea& area);
// The joints of a position (with the pointer's end) into an extent: all
// three loops, or the last loop alone (what the study solves).
void addPosition(drawing::ModelExtent& extent, const multibar::Position& pos);
void addLastLoop(drawing::ModelExtent& extent, const multibar::Position& pos);

// A fixed pivot: a circle of radius 1 Ko with centre lines.
void drawPivot(multibar::Point p);
// A leader label; codes 1 to 4 point 60, 120, 240, 300 degrees, larger
// codes that many degrees; the length in Ko.
void label(multibar::Point at, float code, float lengthKo, const std::string& text);
// The last loop at one position: pivots C and D, C-(5) and D-(7) red, the
// circle round (8), (6)-(7) blue, (7)-(8) green, the labels of C, D and (5)
// to (8) at the first position (unless `labels` is false: the caller sets
// them with labelLastLoop once every position is drawn, on top of the
// later positions' lines), and (5)-(6) with the pointer (5)-P, wide at the
// first position.
void drawLastLoop(const multibar::LastLoop& loop, const multibar::Position& pos, bool first, bool labels = true);
// The labels of C, D and (5) to (8) at the position.
void labelLastLoop(const multibar::LastLoop& loop, const multibar::Position& pos);

// ---- input rows ----

// The checks of the template's first five rows: rows 1 and 2 ask below 1
// or above 1000, row 3 above 10000, rows 4 and 5 above 100. Rows the check
// does not cover accept anything.
enum class Verdict { Accept, Ask, Reject };
// Positive rows refuse 0 and less; offset rows refuse only 0 and judge the
// magnitude (a negative offset is a direction, not an error).
enum class RowSign { Positive, Offset };
Verdict firstRowsCheck(int row, float v, RowSign sign);

// The row's text after Enter: Str_Keta8; the study writes a value between
// 0 and 1 as " 0" and its trimmed text (0.7: " 00.7"), others after a blank.
std::string studyRowText(float v);

// Enter in row i of `window` (rows 1..rows): the default for an empty box,
// the row's text, the check of the first five rows, then the first empty
// row, the calculation (`calc`, once one has run) or the guide "End_Inp"
// and the calculate button.
struct RowEntry {
    int rows = 0;
    RowSign firstRows = RowSign::Positive;
    bool studyText = false;
    std::function<void(const std::string&)> sousa;
    std::function<void()> calc;
};
void rowEnter(pm::Page& window, int i, const RowEntry& entry);

// Whether any of rows 1..10 reads 0: then the message of no dimensions.
bool dimensionsMissing(pm::Page& window);

void setBox(pm::Page& window, const std::string& name, const std::string& text);
void show(pm::Page& window, const std::string& name, bool visible);

// The guide of a window: row keys (line 1 the caption when asked, line 3
// the default hint), "Calc" and "End_Inp".
fw::GuideTable guideTable(pm::Page& window, bool captionLine);

// ---- menus ----

// The placeholder read-me pages: 1 "Read Me" (the template's own lines),
// 2 "Read Me 2" (the "6300 デ－タ" heading and its column line).
fw::ReadMeTemplate readMePage(int page);
void Read_Me(int page);

// The template's result table with adopt buttons when asked; the adopt
// handler lists it again with the row marked. No menu reaches them.
inline constexpr float kListX = 20, kListY = 90;
fw::ResultListing templateListing(int showOptions);
bool Print_R(int showOptions);
void optUse_Click(pm::Page& window, int k);

// Controls of the template's window design that no multi-bar command shows:
// cmdDraw, the adopt label and buttons, the reference box.
void addTemplateControls(pm::Page& page);

}  // namespace multibar_windows
