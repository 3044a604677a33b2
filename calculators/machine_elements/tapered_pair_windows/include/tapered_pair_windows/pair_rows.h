#pragma once
#include <limits>
#include <span>

#include "pm/page.h"

// The input rows of the pair windows and what Enter accepts in them.
namespace tapered_pair {

inline constexpr float kNone = std::numeric_limits<float>::infinity();

// One input row: its texts and what Enter accepts. Refused (Inp_NG): below
// rejectBelow, above rejectAbove, or 0 when rejectZero. Asked (Inp_Chk_OK):
// below askBelow or above askAbove; `magnitude` compares |v| with them.
// `absolute` writes |v| back into the box. `axial` colours the row blue, or
// red for a negative value back to back.
struct PairRow {
    const char* caption;
    const char* design;  // the default, taken into Inp_Def by Form_Ini
    const char* unit;
    bool redCaption = false;
    float rejectBelow = -kNone;
    bool rejectZero = false;
    float rejectAbove = kNone;
    float askBelow = -kNone;
    float askAbove = kNone;
    bool magnitude = false;
    bool absolute = false;
    bool axial = false;
};

// Row `row` refuses v outright (no number, out of its range, a 0 it cannot
// take) / asks whether v is meant.
bool refusedValue(const PairRow& row, float v);
bool unusualValue(const PairRow& row, float v);

// The rows txmInp / txtInp / txdInp(0..rows) from (left, top), 5.3 mm
// apart; row 0 the headings "項目", "数値", "単位".
void addPairInputRows(pm::Page& page, std::span<const PairRow> rows, double left, double top);

// Enter in row i (1-based) of the window's rows: an empty box takes its
// default (guidance mode, or a row with a default); the box shows the
// value as Str_Keta8 (|v| for an absolute row); a refused value gets
// Inp_NG, an unusual one Inp_Chk_OK. True when the value is taken.
bool enterPairRow(pm::Page& window, std::span<const PairRow> rows, int i);

// The value the window's row i holds (|v| for an absolute row).
float pairRowValue(pm::Page& window, std::span<const PairRow> rows, int i);

// A value typed without Enter is checked as Enter would check it: the
// first refused row gets Inp_NG and false is returned, so that no
// calculation starts on it.
bool pairRowsAcceptable(pm::Page& window, std::span<const PairRow> rows);

// Every row shown and emptied, its caption black or red as designed.
void emptyPairRows(pm::Page& window, std::span<const PairRow> rows);

// The page reset of the pair windows: the page cleared, the pause
// released, the guide labels and the adopt controls out of sight; PubObj
// := the window.
void clearPairPage(pm::Page& window);

// The designed defaults written into the rows as Str_Keta8.
void fillPairDefaults(pm::Page& window, std::span<const PairRow> rows);

}  // namespace tapered_pair
