#pragma once
#include <cstdint>
#include <string>

#include "pm/page.h"

// multi_series_fitter: one list of X values shared by several Y series
// (one per parameter value, e.g. the tooth count of a sprocket); each
// series is typed into the list, fitted with the curve-fitting engine and
// shown on the graph page.
namespace multi_series_fitter {

// The main window: the captions, the X/Y entry frame, the list of 20 rows,
// the formula types and the graph button.
extern pm::Page Form1;

// Rows of the X/Y list.
inline constexpr int kListRows = 20;

// Rows of the list in use (the list count).
extern int16_t listCount;

// Start-up, 再入力 and Sample: everything cleared for a new data set.
void Inp_Clear();
// The sample: the rated power of one chain size over the pinion speed.
void Sample();
// Reads the list rows into E_, sorts them by X and writes them back.
void INP_Sort_Show();
// The preview graphs of the list (linear, and log-log when all positive).
void Inp_Graph();
// Y のみ変更: the same X list for a new series value and its Y values.
void Y_Only_Reset();
// Fits the chosen formula type to the list on the graph page.
void Calc_Fit();
// The guidance lines of a step.
void Sousa(const std::string& key);
// The read-me page's text.
void Read_Me_Text();

// Handlers of the window's boxes (Enter), used by its wiring.
void pairEnter(int i);
void listYEnter(int i);
void captionEnter(int i);
// Offers the formula types that the pairs of rows 1..Ei_MAX allow.
void offerTypes();
// Whether every X and Y of rows 1..count of E_ is above 0.
bool allPositive(int count);

}  // namespace multi_series_fitter
