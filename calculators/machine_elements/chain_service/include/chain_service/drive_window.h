#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "fw/guidance.h"
#include "pm/page.h"

// What the windows that size a chain drive from its load share: the guide
// lines of their choices and closing steps, the Enter of an input row, the
// reset, the start button and adopt buttons, and the handlers they wire
// alike.
namespace chain_service {

// The guide lines asking for one of the option circles of what.
std::function<void(const std::string&, fw::GuideLines&)> chooseLines(const std::string& what);

// The guides once every input is in: "End_Inp" (to the start button),
// "End" and "optUse" (to the menu bar).
std::vector<fw::GuideEntry> closingGuides();

// Enter in input row i of window: an empty box or a zero takes the row's
// default, the box shows the value in the 8-column form; a negative or
// unreadable value is refused, one that usual(i, v) does not take is asked
// about. Returns whether the value was taken.
bool takeRowValue(pm::Page& window, int i, const std::function<bool(int i, float v)>& usual);

// values[1..] := the input rows 1.. of window as Val reads them. The first
// that is not a positive number (typed without Enter) is refused on its
// row and false returned.
bool readPositiveRows(pm::Page& window, std::span<float> values);

// The page of a drive window made ready for new inputs: PubObj := window,
// nCALC and Ri_MAX 0, the page cleared, the options of its frames (the
// user's choices) unset, the example machines shown.
void resetDriveWindow(pm::Page& window);

// Once every choice is made: the focus to the first empty row of 1..rows;
// with none, the calculation again when one was made (unless one runs),
// else the guide "End_Inp" and the start button.
void askRowOrCalculate(pm::Page& window, int rows, bool calculating, const std::function<void()>& calc,
                       const std::function<void(const std::string&)>& sousa);

// The start button "開始" at (210, top) beside the hidden pause button, and
// the hidden adopt label "採用" with its row buttons.
struct DriveCommandPlaces {
    double startTop;
    double adoptLabelLeft, adoptLabelTop;
    double adoptRowsLeft, adoptRowsTop;
};
void addDriveCommands(pm::Page& page, const DriveCommandPlaces& at);

// The reference box, the guide timer (2 s, off) and the menu.
void addDriveWindowEnd(pm::Page& page, std::span<const char* const> menu);

// The reference box grows to the right from its place beside the frame
// line, as wide as its text: one too wide for the rest of the window stands
// wholly left of the frame line instead, any other goes back to its place.
void keepReferenceInWindow(pm::Page& window);

// The handlers the drive windows share: start-up on Load, the guide timer,
// the input rows (Enter as a command), the start button and the menu, each
// command run on the window.
struct DriveHandlers {
    std::function<void(int)> load;
    std::function<void(const std::string&)> sousa;
    std::function<void(int)> enter;
    std::function<void()> calc;
    std::function<void(int)> menu;
};
void wireDriveWindow(pm::Page& form, const DriveHandlers& h);

}  // namespace chain_service
