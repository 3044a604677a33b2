#pragma once
#include <functional>
#include <string>
#include <vector>

#include "pm/page.h"

// The base series of a size-series window: an ascending list of standard
// sizes X over which the window tabulates its curves. The list is
// E_(1..Ei_MAX, 1); E_Txt stays empty. It comes from a ball-bearing or
// cylinder catalog, the built-in shaft diameters, the preferred numbers of
// a series R over a range, or values typed one at a time, and is printed
// sorted with a delete mark beside each of its first 50 values.
namespace size_series {

// Most values a list holds: what the preferred-number table Ref_Val takes,
// and well within E_ and the value tables of O_ (rows 11..10 + n).
inline constexpr int kListCapacity = 200;
// Delete marks optCut(1..50) beside the printed list.
inline constexpr int kDeleteMarks = 50;

// The guidance key of the entry box taking the focus with values listed.
inline constexpr const char* kEntryEndKey = "End_Inp_E";

// The series options optBN(1..7).
enum Series { kBores = 1, kOutside62, kOutside63, kCylinders, kShafts, kPreferred, kTyped };

// Where the two size-series windows differ.
struct SeriesStyle {
    const char* typedCaption;  // optBN(7)
    const char* endCaption;    // cmdRNend
    // Top left of the printed list (page mm) and of the delete label from it.
    float listX, listY;
    float cutDx, cutDy;
    // Decimals of the list column; its heading ("" takes txmInp_E(1)'s caption).
    int listDecimals;
    const char* listHeading;
    // optRN also shows R's numbers from 1 to 10 as the list.
    bool previewsR;
    // An accepted range prints its list.
    bool printsRange;
    // A catalog series or a range gives rows 1 and 3 their defaults.
    bool setsRowDefaults;
    // Choosing a series empties the range boxes.
    bool emptiesRange;
    // The focused entry caption bold.
    bool boldEntryCaption;
    // The range boxes hide the reference box when they lose the focus.
    bool rangeHidesReference;
    // cmdRNend moves under the entry box at start.
    bool endUnderEntry;
};

// The window routines the series hands work to.
struct SeriesHooks {
    // The list was printed on a cleared page: the window's results and
    // their graph button are gone.
    std::function<void()> pageCleared{};
    // A value was deleted while no value is being typed: the window's next
    // input step (a recalculation once one was made).
    std::function<void()> nextInput{};
};

// The seven series' values, for options 1..5 (the catalogs loaded): bores
// and outside diameters of the 6200 and 6300 bearings, the ten cylinder
// bores, the 25 shaft diameters. Other options: none.
std::vector<float> catalogSeries(int option);
// Shaft diameter i (1..25): 5, 10, .., 50, 60, .., 200.
float shaftDiameter(int i);
// The demonstration value of the typed list in guidance mode, from a
// uniform r in [0, 1): 80 for an empty list, else the whole part of
// 199 r + 1 to two significant digits, raised by one for each listed value
// it equals at that moment when two or more are listed.
float demoValue(double r, const std::vector<float>& listed);

// The base-series part of a window. One object per window; its state lives
// for the run (the R chosen, the range defaults) or until the next series.
class BaseSeries {
public:
    BaseSeries(pm::Page& window, const SeriesStyle& style, SeriesHooks hooks = {});

    // Design: fraBN with optBN(1..7), fraRN with optRN(1..4) and the range
    // rows txmRN/txtRN(1..2) (design texts: the range defaults), the entry
    // row txmInp_E/txtInp_E(1), cmdRNend, lblCut and optCut(1..50).
    void addControls(pm::Page& p, float left, float top, float xMinDefault, float xMaxDefault) const;
    // The event handlers of those controls.
    void wire(pm::Page& p);
    // Load handler: the entry row laid over the R frame, the range defaults
    // read from the range boxes and the boxes emptied.
    void startUp();
    // Everything back to a window that has not started (tests, reload).
    void reset();

    // optBN(i) clicked: a new list of series i.
    void choose(int i);
    // optRN(k) clicked: R from whichever R button is on.
    void chooseR(int k);
    // Enter in range box i.
    void enterRange(int i);
    // Enter in the entry box.
    void enterValue();
    // cmdRNend: the typed list is complete.
    void endTyped();
    // optCut(r) clicked: value r of the printed list removed.
    void deleteValue(int r);
    // Sorts and prints the list with its delete marks.
    void List_Inp_Table();
    // The window's guide lines.
    void Sousa(const std::string& key);

    // The list becomes these values (a sample), at most kListCapacity.
    void setList(const std::vector<float>& values);
    // The list of R's numbers from Min to Max; false, with a message, when
    // no R is chosen or the list would pass the capacity.
    bool fillPreferred(float Min, float Max);
    // A value in the typed list, as Enter would take it; false with a
    // message when the list is full.
    bool append(float v);

    int chosen() const { return chosen_; }
    float R() const { return R_; }
    float rangeDefault(int i) const { return rangeDefault_[i == 2 ? 1 : 0]; }
    // The values of the list, rows 1..Ei_MAX.
    std::vector<float> values() const;

private:
    pm::Control* find(const std::string& name, int index = -1) const;
    void show(const std::string& name, bool visible, int index = -1) const;
    void focus(const std::string& name, int index = -1) const;
    void clearList() const;
    void setRowDefaults(float first, float last) const;
    bool refuseFull(int count) const;

    pm::Page& window_;
    SeriesStyle style_;
    SeriesHooks hooks_;
    int chosen_ = 0;
    float R_ = 0;
    float rangeDefault_[2] = {0, 0};
    bool defaultsRead_ = false;
};

}  // namespace size_series
