#pragma once
#include <string>

#include "pm/page.h"

// What the window's files share among themselves.
namespace least_squares_fitter {

// The load handler's start-up.
void startUp();
// The event handlers of Form1.
void wireHandlers(pm::Page& p);

// A control of Form1 (null when it lacks it).
pm::Control* ctl(const std::string& name, int index = -1);
void show(const std::string& name, bool visible, int index = -1);
void setText(const std::string& name, const std::string& text, int index = -1);
std::string textOf(const std::string& name, int index = -1);
void focus(const std::string& name, int index = -1);

// The text without blanks at either end.
std::string trimmedText(const std::string& text);

// The number of points, Ei_MAX.
int pointCount();

// The four range boxes emptied; the X/Y frame shown for more points.
void emptyRangeBoxes();
// Every optTyp(0..10) unset.
void unsetTypes();
// A formula type chosen: Typ_No, the X/Y frame hidden, cmdCalc shown.
void chooseType(int t);

// Point entry and the buttons of the point table (points.cpp).
void enterPoint();
void deletePoint(int k);
void endInput();
void addPoints();
// Enter in a range box (ranges.cpp).
void enterFormulaRange();
void enterGraphRange(int i);

}  // namespace least_squares_fitter
