#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "bent_coupler/ratio_search.h"
#include "fw/program.h"
#include "pm/page.h"

// The main window of the bent-coupler transfer search. The two programs
// built from it differ only in what their Variant says.
namespace bent_search_window {

struct Variant {
    fw::Program program;
    // Enter in an empty stroke (link-angle) box takes the default below,
    // and the stroke guide says so.
    bool strokeDefault = false;
    // A range box's text after Enter: the whole of Str_Keta8, or `cutLength`
    // characters from `cutFrom`.
    bool cutRangeText = false;
    std::size_t cutFrom = 4, cutLength = 12;
};

inline constexpr float kStrokeDefault = 1500;
inline constexpr float kLinkAngleDefault = 15;

const Variant& surveyVariant();
const Variant& baseVariant();
void useVariant(const Variant& v);
const Variant& variant();

extern pm::Page Form1;

// Boxes: txtInp(3r + 1 .. 3r + 3) are Min, Max, Step of ratio r.
inline constexpr int kRows = 18;
inline int rangeBox(int ratio, int part) { return 3 * ratio + part + 1; }

extern float Wait_Time;  // display time of each kept candidate, s

// The test flag of the menu entry "FT".
bool testFlagOn();

void Inp_Reset();
void Inp_Chk_Next();
void Sousa(const std::string& key);
void menu(int n);
void inputRowEnter(int i);
void strokeEnter(int i);
void okMaxEnter();

// The search's inputs from the boxes; false after the message of the first
// fault (the offending box marked red and focused where there is one).
bool readSearchInput(bent_coupler::SearchInput& in);
// The search, its display and counters, and the first result page.
void Calc_Search();
// Result pages: empty them (a new search), show page i.
void clearPages();
// The kept rows of a search (sorted) into R_ and the pages; page 1 shown.
void showPages(const std::vector<bent_coupler::Row>& rows, float stroke);
void optPrint_Click(int i);
// Adopts row i of the shown page: the page drawn again and the animation
// window opened with the row.
void optUse_Click(int i);
int keptRows();
// The stroke of the search whose rows the pages hold.
float searchedStroke();

// The read-me page.
void Read_Me();

}  // namespace bent_search_window
