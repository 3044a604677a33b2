#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "loading_linkage/ratio_search.h"
#include "pm/page.h"

// loader_geometry_hunt: searches the seven link ratios of a four-bar
// loading linkage for the configurations that take a work piece of length
// Lw from lying flat to standing at the vertical angle within the limits
// of travel, approach and landing; pages them, draws or animates an
// adopted one in the transfer window and writes them to record files.
namespace loader_geometry_hunt {

// The main window.
extern pm::Page Form1;

// Input rows: 1 vertical angle, 2 Lw, 3 link angle min, 4 U / Lw max,
// 5 landing angle min, then Min, Max, Step of each ratio from row 6.
inline constexpr int kRows = 26;
inline constexpr int kFirstRangeRow = 6;
inline int rangeRow(int ratio, int part) { return kFirstRangeRow + 3 * ratio + part; }  // part 0 Min, 1 Max, 2 Step

// A value written as the rows show it: right-aligned, from character 4 of
// Str_Keta8 for the single inputs and from character 6 for the ranges.
std::string rowText(int i, float v);

// Window state.
extern int16_t Sample_Mode;  // 0, 2 for Sample 1, 3 for Sample 2: the run count announced
extern int16_t Stop_Flag;    // -1: the running search ends after its run
extern bool Searched;        // a search has run since start
extern float Wait_Time;      // display time of each passing configuration, s

// The window's routines.
void Re_Input();
void Chk_Next();
void Calc();
void Sousa(const std::string& key);
void menu(int n);
void inputRowEnter(int i);
void optA_Set_Click(int i);
void cmdStop_Click();

// The inputs as the boxes hold them; false after the message of the first
// row that cannot be used (Lw or the Min of R1, R2 or L1 not above 0, a
// search too long to finish).
bool readInputs(loading_linkage::SearchInput& in);

// A passing configuration drawn on the main window: its positions from
// start to end, the paths of the work's ends and its travels.
void drawPass(const loading_linkage::Linkage& found, const loading_linkage::Configuration& row, float verticalAngle);

// The read-me page with its animation.
void Read_Me();

// The record files in the user's data folder: the passing configurations
// of the last search with a vertical angle above 90 degrees, and of the last
// one with 90 or less, 60 bytes a record. A search that found nothing
// leaves them as they are (made empty when missing); a file that cannot be
// written gets a message naming it and keeps what it held.
inline constexpr const char* kSteepFile = "d_loader_geometry_hunt.dat";
inline constexpr const char* kLeanFile = "d_loader_geometry_lean.dat";
inline constexpr int kRecordLength = 60;
std::string recordFile(float verticalAngle);
void writeRecords(float verticalAngle, const std::vector<loading_linkage::Configuration>& ok);

// The transfer window: opened with row i of the shown page (the search's
// work length Lw beside it), closed when a new search begins.
void openTransferWindow(float Lw, int row);
void closeTransferWindow();

}  // namespace loader_geometry_hunt
