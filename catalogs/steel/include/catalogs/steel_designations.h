#pragma once
#include <string>

#include "catalogs/catalog_table.h"

// Designation texts of the steel-section catalog. Numbers are written in
// their shortest form (4.5, 6, 100). In the fixed-width designation (r, 0)
// a length below 100 and a thickness below 10 get one leading blank, a
// field after another one more, and a "filled" whole thickness two
// trailing blanks, so that the designations of a column line up.
namespace catalogs {

std::string lengthField(float v, bool follows);
std::string thicknessField(float v, bool follows, bool filled);
// The inch size of a pipe's nominal size A, six characters ("   1/2",
// " 1 1/4"); empty for a size without one.
std::string pipeBSize(float A);

// Each fills the texts of row r from its dimensions; the family label is
// the table's (0, 0).
void flatBarTexts(DesignationTable& t, int r, float H, float T);
void angleTexts(DesignationTable& t, int r, float H, float T);
void channelTexts(DesignationTable& t, int r, float H, float B, float T1);
void lightChannelTexts(DesignationTable& t, int r, float H, float B, float T);
void hSectionTexts(DesignationTable& t, int r, float H, float B, float T1, float T2);
void roundBarTexts(DesignationTable& t, int r, float D);
void pipeTexts(DesignationTable& t, int r, float A, float T);
void squarePipeTexts(DesignationTable& t, int r, float H, float T);
void rectPipeTexts(DesignationTable& t, int r, float H, float B, float T);

}  // namespace catalogs
