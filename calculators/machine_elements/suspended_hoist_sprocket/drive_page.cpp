#include <string>
#include <utility>
#include <vector>

#include "fw/column_fit.h"
#include "fw/number_text.h"
#include "fw/print_columns.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "suspended_hoist_sprocket.h"
#include "svc/services.h"

namespace suspended_hoist_sprocket {

namespace {

constexpr float kDriveX = 65, kDriveY = 112;
// Each table's heading stands 5 mm above it; below the top of the last row
// of the table before, 10 mm more.
constexpr float kHeading = 5, kGap = 10;
// A block of tables too long for the page moves up, its titles (4.2 mm
// above the top) clear of the hung-chain results (they end near y 99 with
// the overload line), and then closes the gaps down to this.
constexpr float kTopmost = 104, kLeastGap = 5;
// Tops of the last row that keep the last frame, or the note 7 mm below
// that row, on the page (0 to 190 mm).
constexpr float kLastRowLimit = 185, kLastRowLimitWithNote = 182;

std::string numDrivePage(float v) { return fw::NumTextSigned(v); }

// Prints one drive-chain table with its top at y0 and returns the top of
// its last row. Without a page (PubObj null) the table is only laid out.
float printDriveTable(const DriveTable& t, float y0) {
    const int n = static_cast<int>(t.rows.size());
    fw::Ri_MAX = static_cast<int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        const DriveRow& d = t.rows[static_cast<std::size_t>(k - 1)];
        const float cells[] = {d.Z1, d.Z2, d.No, d.P, d.Fa, d.Freq, d.safety, d.Doo};
        for (int j = 1; j <= 8; ++j) fw::O_(k, j) = fw::R_(k, j) = cells[j - 1];
        // The largest chain standing in: red, and explained below.
        if (!d.sufficient) fw::Row_Color(k) = 1;
    }
    fw::setPrintColumn(1, {{"駆動側", " ", "     "}, 5, 8, .997f});
    fw::setPrintColumn(2, {{"負荷側", " ", "     "}, 5, 8, .997f});
    fw::setPrintColumn(3, {{"No.    ", "    ", "     "}, 5, 5, .989f});
    fw::setPrintColumn(4, {{"ﾋﾟｯﾁ   ", "    ", "     "}, 5, 7, .989f});
    fw::setPrintColumn(5, {{"許容   ", "張力", "     "}, 4, 7, .899f});
    fw::setPrintColumn(6, {{"所要   ", "張力", "     "}, 4, 7, .899f});
    fw::setPrintColumn(7, {{"張力   ", "安全率", "     "}, 4, 8, 0});
    fw::setPrintColumn(8, {{"負荷側 ", "Doo", "     "}, 4, 8, 0});
    fw::setRowRules(1, n, [](int r) { return r >= 4 && (r - 1) % 3 == 0; });
    // Columns as wide as their longest value (a pitch of 15.875 mm).
    fw::PrintJL_2(kDriveX, y0, fw::fitTable(1, 8, n, 3, kDriveX, 10), 0, 3, -1, n, 8);
    if (fw::PubObj) {
        fw::Moji_XY(3, fw::Col_X(1) + 7, y0 - 2, 10, "ｽﾌﾟﾛｹｯﾄ歯数");
        const std::string title = t.strands == 1
                                      ? std::string("1 列  ﾁｪｰﾝ")
                                      : fw::NumTextSigned(t.strands) + " 列  ﾁｪｰﾝ    多列係数 = " + numDrivePage(t.factor);
        fw::Moji_XY(1, fw::Col_X(4) + 5, y0 - 2, 10, title);
        headingRule(y0, {fw::Col_X(1), fw::Col_X(3), fw::Col_X(9)}, fw::Col_X(1), fw::Col_X(9));
    }
    fw::Row_Flag_Clr();
    return fw::Row_Y(n);
}

// Where the block of tables starts and how far apart its tables stand.
struct DrivePlaces {
    float top = kDriveY;
    float gap = kGap;
};

// The top of the last row of the tables placed so, laid out without drawing.
float lastRowTop(const std::vector<DriveTable>& tables, const DrivePlaces& at) {
    pm::Page* page = std::exchange(fw::PubObj, nullptr);
    float y0 = at.top, last = at.top;
    for (const DriveTable& t : tables) {
        if (t.rows.empty()) continue;
        last = printDriveTable(t, y0);
        y0 = last + kHeading + at.gap;
    }
    fw::PubObj = page;
    return last;
}

// The tables stand 10 mm apart from y 112 down while they fit on the page;
// a longer block moves up, then its gaps close as far as needed.
DrivePlaces placeDriveTables(const std::vector<DriveTable>& tables, bool withNote) {
    const float limit = withNote ? kLastRowLimitWithNote : kLastRowLimit;
    DrivePlaces at;
    const float over = lastRowTop(tables, at) - limit;
    if (!(over > 0)) return at;
    at.top -= std::min(over, kDriveY - kTopmost);
    int gaps = -1;
    for (const DriveTable& t : tables) gaps += t.rows.empty() ? 0 : 1;
    const float still = lastRowTop(tables, at) - limit;
    if (still > 0 && gaps > 0) at.gap -= std::min(kGap - kLeastGap, still / static_cast<float>(gaps));
    return at;
}

}  // namespace

void showDriveChains(float reducerRatio) {
    bool short_ = false;
    for (const DriveTable& t : state.drive)
        for (const DriveRow& d : t.rows) short_ = short_ || !d.sufficient;
    const DrivePlaces at = placeDriveTables(state.drive, short_);
    fw::Moji_XY(-1, 70, at.top - (kDriveY - 105.5f), 10, "駆動 ﾁｪｰﾝ");
    fw::Moji_XY(3, 16, 151, -10, "減速機 減速比 = 1/" + numDrivePage(reducerRatio));
    fw::Moji_XY(3, 16, 157, -10, "単位");
    fw::Moji_XY(0, 26, 157, 10, "寸法 : mm");
    fw::Moji_XY(0, 26, 161, 10, "力   : kgf ");
    fw::Moji_XY(0, 26, 165, 10, "ﾄﾙｸ  : kgf*m");
    fw::Moji_XY(0, 13, 170, 10, "Doo : ﾁｪｰﾝを含むｽﾌﾟﾛｹｯﾄ外径");
    float y0 = at.top, last = at.top;
    for (const DriveTable& t : state.drive) {
        if (t.rows.empty()) {
            fw::Ri_MAX = 0;
            svc::services().msgBox(std::string("ﾌﾟﾘﾝﾄする結果がありません") + "\r\r" + "Ri_MAX = 0 And R_(0, 0) = 0",
                                   svc::kOkOnly, "Private Sub Print_R");
            continue;
        }
        last = printDriveTable(t, y0);
        y0 = last + kHeading + at.gap;
    }
    if (short_) fw::Moji_XY(1, kDriveX, last + 7, 10, "赤 の 行 : 許容張力 が 所要張力 に 足りません (最大 の ﾁｪｰﾝ)");
}

}  // namespace suspended_hoist_sprocket
