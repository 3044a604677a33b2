#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pm/page.h"

// The controls the framework's routines work with on every page they lay
// out, guide or print: added once here so each page design lists only its
// own controls.
namespace fw {

// What a page's framework controls differ in.
struct FrameworkControls {
    // Design captions of lblSousa(0..9); the ones not given stay empty.
    std::vector<std::string> guideCaptions{};
    // False: the guide labels stay hidden until a guide shows them.
    bool guidesVisible = true;
    // Adds the focus-sink label lblSetFocus "txtEsc-->" (hidden).
    bool focusLabel = false;
    // lblAN, lblSetFocus and lblMOJIwidth without a back colour.
    bool transparentLabels = false;
};

// Adds, in this order: the guide labels lblSousa(0..9) (auto-size,
// transparent, at (15, 1) where Form_Ini puts most of them); the guidance
// mark lblAN "●" (hidden); lblSetFocus when asked for; the measuring label
// lblMOJIwidth of L_Moji (auto-size, 10 pt, hidden); the focus sink txtEsc
// (white text, borderless, 0.5 mm square at the right frame line); the
// frame lines Line0 and Line1 (laid out by Form_Ini).
void addFrameworkControls(pm::Page& page, const FrameworkControls& options = {});

// A calculator's main window: maximised, white, captioned "Form1" until its
// start-up names it, then its framework controls (by default the guide
// heading "操").
void designMainWindow(pm::Page& page, const FrameworkControls& options = {.guideCaptions = {"操"}});

// Adds the hidden reference box: the frame fraRef "参考" (10 mm high) at
// (left, top) and, inside it, the auto-size label lblRef that the program
// writes its reference values into before showing the frame.
void addReferenceBox(pm::Page& page, double left, double top, double width);

// Adds the menu entries name(0..) with these captions, in order.
void addMenu(pm::Page& page, const std::string& name, std::span<const char* const> captions);

// One row of a window's input table: its caption box txmInp(i), value box
// txtInp(i) (its design text the default Form_Ini takes) and unit box
// txdInp(i). Row 0 is the heading ("項目", "数値", "単位").
struct InputTableRow {
    std::string_view caption;
    std::string_view value;
    std::string_view unit;
};

// Where a window's input table stands and what its boxes differ in.
struct InputTableLayout {
    double left = 5;
    double top = 12;
    double captionWidth = 28;
    double valueWidth = 20;
    double unitWidth = 18;
    // From the top of one row to the next.
    double pitch = 5.3;
    // Of every box; 0: the pitch.
    double height = 0;
    // The heading's three boxes centred.
    bool centredHeading = false;
    // Only the heading's value box centred.
    bool centredHeadingValue = false;
    // Every unit centred.
    bool centredUnits = false;
    // Left edges of the value and unit boxes where they do not stand right
    // after the box before (0: they do).
    double valueLeft = 0;
    double unitLeft = 0;
    // Each row's top where the rows do not stand one pitch apart (empty:
    // top + pitch i).
    std::span<const double> tops{};
};

// Width in mm of a value box that shows whole the longest text Str_Keta8
// writes (a signed single in E notation, "-1.234568E+08": 13 characters)
// at the box's point size, its borders and margins included.
double keta8BoxWidth(double pointSize);

// Adds rows 0.. of the table in that order, each row's caption, value and
// unit side by side: the values right-aligned, rows 1.. in the tab order.
void addInputTable(pm::Page& page, std::span<const InputTableRow> rows, const InputTableLayout& layout = {});

// Shows or hides rows first..last of the input table, row by row its
// caption, value and unit box; boxes the page lacks are skipped.
void setInputRowsVisible(pm::Page& page, int first, int last, bool visible);

// Adds the hidden option buttons name(1..count) a result table offers one
// per row (adopt, delete): 4 x 3.5 mm, at left, top + pitch i until the
// table shows them beside its rows.
void addRowOptions(pm::Page& page, const std::string& name, int count, double left, double top, double pitch = 4);

// Adds the hidden adopt column of a result list: the label lblUse "採用",
// then the row options optUse(1..count) as addRowOptions places them.
void addUseColumn(pm::Page& page, int count, double left, double top, double pitch = 4);

// Adds the hidden delete and adopt column of a result list: the label
// lblCut "削除" (8 pt) at (cutLeft - 3, top); then, row by row, optCut(i) at
// cutLeft and optUse(i) at useLeft, top + 4 i (4 x 3.5 mm); last the label
// lblUse "採用".
void addCutUseColumn(pm::Page& page, int count, double useLeft, double cutLeft, double top);

// Top of the developer label grid lblOOF: its heading, label 0.
inline constexpr double kLabelGridTop = 44.45;

// What a page's developer label grid differs in.
struct LabelGrid {
    // Left edge of each column: labels 0..30 stand in the first, then 30 in
    // each; labels past the last column given keep their left.
    std::span<const double> columnLefts;
    int lastLabel = 120;
    // How much lower rows 1..30 stand than on a main window.
    double rowShift = 0;
};

// Lays out lblOOF(0..lastLabel) of the page: the heading blue at the grid
// top; every label transparent, empty and visible at the left of its
// column; row r of every column 4.233 r + rowShift below the grid top.
// Leaves the last row's top in Y_Pub. A page without lblOOF(0) has no grid:
// nothing changes.
void layOutLabelGrid(pm::Page& page, const LabelGrid& grid);

}  // namespace fw
