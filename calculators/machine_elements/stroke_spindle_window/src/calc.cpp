#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ball_screws/buckling.h"
#include "ball_screws/candidate_table.h"
#include "ball_screws/listing_columns.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/paged_run.h"
#include "fw/pen.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "fw/waiting.h"
#include "listing_layout.h"
#include "motor_ratings/motor_ratings.h"
#include "pm/text_metrics.h"
#include "svc/services.h"
#include "window_state.h"

namespace stroke_spindle_window {

using namespace detail;

namespace {

namespace names = fw::names;

constexpr int kColumns = 13;
constexpr float kTableX = 20;
// The listing ends this far left of the frame line; a wide one (lives of
// light loads in E notation) moves left for it, down to kLeftmostTableX,
// and one too wide even so is printed smaller.
constexpr float kFrameRight = 204.26f - 1.5f, kLeftmostTableX = 5;
constexpr float kSmallerFontSizes[] = {9, 8};
// Seconds a page of a long listing stands when no display time is chosen.
constexpr float kPageSeconds = 3;

// The listing: the two header lines of columns 1..13.
struct Column {
    const char* line1;
    const char* line2;
};
constexpr Column kListing[kColumns + 1] = {
    {"", ""},         {"  呼び", ""}, {"Do", "mm"},        {"谷径", " mm"},      {"ﾘｰﾄﾞ", "mm"},
    {"Ca", "kgf"},    {"Coa", "kgf"}, {"回転数", "rpm"},   {"所要ﾄﾙｸ", "kgf*m"}, {" Ln", "k回転"},
    {" Lh", "h    "}, {" Ls", " km"}, {"往復回数", "回"}, {"許容L", " mm"},
};
// The groups over the header: title, first and last column.
struct Group {
    const char* title;
    int first, last;
};
constexpr Group kGroups[] = {{"ねじ", 1, 8}, {"寿命", 9, 12}, {"坐屈", 13, 13}};

// Mark of an allowable length whose slenderness is beyond the omega method.
const std::string kSlenderMark = "*";

// Candidates first..last into the print table.
void copyCandidates(int first, int last) {
    for (int i = first; i <= last; ++i) {
        fw::O_Txt(i, 1) = fw::R_Txt(i, 1);
        for (int j = 0; j <= 19; ++j) fw::O_(i, j) = fw::R_(i, j);
    }
}

// Each column as wide as what it holds over all the candidates, so that
// every page has the same columns; the listing at kTableX, or left of it as
// far as a wide one needs to end left of the frame line, printed smaller
// when it still would not.
ball_screws::ListingPlan planListing(int rows) {
    copyCandidates(1, rows);
    ball_screws::ListingColumn columns[kColumns];
    for (int j = 1; j <= kColumns; ++j) columns[j - 1] = {0, kListing[j].line1, kListing[j].line2};
    return ball_screws::planListing(columns, rows, kListingDecimals, kListingFontSize, kSmallerFontSizes,
                                    {kTableX, kLeftmostTableX, kFrameRight});
}

// Rows first..last of the listing as one table (the print table afresh:
// the factor table of the page shares it).
void printListing(const PageRows& page, const ball_screws::ListingPlan& plan) {
    const StrokeParams& p = params();
    copyCandidates(page.first, page.last);
    for (int j = 1; j <= kColumns; ++j) {
        fw::Col_Keta(j) = static_cast<int16_t>(j == 1 ? -1 : kListingDecimals);
        fw::Col_Width(j) = plan.widths[static_cast<std::size_t>(j)];
        fw::Head_Txt(1, j) = kListing[j].line1;
        fw::Head_Txt(2, j) = kListing[j].line2;
        fw::Col_Band(j) = p.bands[j];
    }
    for (int i = page.first + 1; i <= page.last; ++i)
        fw::Row_Space(i) = fw::R_(i, 3) != fw::R_(i - 1, 3) ? 0.5f : 0.0f;
    fw::Head_Color(1) = 1;
    fw::PrintJL_2(plan.left, p.tableY, -plan.fontSize, 0, 2, -page.first, page.last, kColumns);
}

// Column numbers and group titles over the header, each on its columns at
// the listing's size, and the rules that frame the groups; the numbers
// stand clear above the rule under them.
void listingFrame(float dy, double size) {
    const float pen = fw::table_print::programRuleStyle().pen;
    for (int j = 1; j <= kColumns; ++j) fw::Moji_XY(0, fw::Col_X(j) + 1.3f, 73.5f + dy, size, fw::NumText(j));
    for (const Group& g : kGroups) {
        const float left = fw::Col_X(g.first), right = fw::Col_X(g.last + 1);
        const float width = static_cast<float>(pm::textWidth(g.title, size));
        // The screw's title where it always stood; the others centred.
        const float x = g.first == 1 ? left + 6 : (left + right - width) / 2;
        fw::Moji_XY(0, x, 78.5f + dy, size, g.title);
    }
    const float right = fw::Col_X(kColumns + 1);
    fw::LineX(pen, fw::Col_X(1), 75 + dy, right);
    for (float x : {fw::Col_X(0), fw::Col_X(1), fw::Col_X(9), fw::Col_X(13), right})
        fw::LineY(pen, x, 80 + dy, 75 + dy);
}

// The end conditions of support Typ 1..4, as the buckling note names them.
std::string supportEnds(int Typ) {
    static const char* const kEnds[] = {"", "固定 x 自由", "支持 x 支持", "固定 x 支持", "固定 x 固定"};
    return Typ >= 1 && Typ <= 4 ? kEnds[Typ] : "";
}

bool slender(int i, float Typ) {
    return ball_screws::bucklingSlenderness(Typ, fw::R_(i, 3), fw::R_(i, 13)) > ball_screws::kOmegaSlendernessLimit;
}

// Rows whose allowable length lies beyond slenderness 250 get the mark (at
// the listing's size), left of the table's rule where the page has room,
// and the page a footnote: the omega method does not hold there.
void markSlenderRows(const PageRows& page, float Typ, float footY, float size) {
    const float x = fw::Col_X(1) - 0.4f - static_cast<float>(pm::textWidth(kSlenderMark, size));
    bool marked = false;
    for (int i = page.first; i <= page.last; ++i) {
        if (!slender(i, Typ)) continue;
        marked = true;
        fw::Moji_XY(1, x, fw::Row_Y(i) + fw::Moji_H(size), size, kSlenderMark);
    }
    if (marked)
        fw::Moji_XY(1, kTableX, footY, 10, kSlenderMark + " 相当細長比 250 超 : ｵﾒｶﾞ法 の 適用範囲外 (参考値)");
}

// A line of the speed block at (x, y), moved left as far as it must to end
// before the time bar when it stands beside it (a long speed or rating).
void speedBlockLine(int colour, float x, float y, const std::string& text) {
    constexpr float kClearOfBar = 1;
    const double width = pm::textWidth(text, 10);
    if (const pm::Control* bar = ctl("vscT1")) {
        const bool beside = y > bar->top() && y - fw::Moji_H(10) < bar->top() + bar->height();
        if (beside && x < bar->left()) x = std::min(x, static_cast<float>(bar->left() - kClearOfBar - width));
    }
    fw::Moji_XY(colour, x, y, 10, text);
}

// What a page of the listing shows besides the table: the speed (and the
// load factor on a line of its own) and the motor of the first screw, the
// notes on efficiency and buckling.
void pageNotes(float Typ) {
    const StrokeParams& p = params();
    const Results& r = state().results;
    const float dy = p.tableY - 80;
    float y = p.speedY;
    speedBlockLine(0, p.speedX, y, "V = " + fw::NumText(r.V) + " (m/sec)");
    if (p.speedLineShowsKf) speedBlockLine(0, p.speedX, y += 5, "負荷係数 = " + fw::NumText(r.Kf));
    speedBlockLine(1, p.speedX, y += 5, "ﾓｰﾀ 所要定格出力 = " + fw::NumText(r.P) + " (kW)");
    speedBlockLine(1, p.speedX, y += 5, "ﾓｰﾀ     定格出力 = " + fw::NumText(r.Pm) + " (kW)");
    fw::Moji_XY(3, 20, 65 + dy, 10, "ねじ効率 = 0.95");
    // The safety factor right after the title, on its line inside the page.
    const std::string omega = "ｵﾒｶﾞ法坐屈計算";
    fw::Moji_XY(3, 140, 55 + dy, 10, omega);
    fw::Moji_XY(0, 140 + static_cast<float>(pm::textWidth(omega, 10)), 55 + dy, 10, "  (安全率 = 1.71)");
    fw::Moji_XY(0, 140, 60 + dy, 10, "端末  " + supportEnds(static_cast<int>(Typ)));
    fw::Moji_XY(0, 140, 65 + dy, 10, "材質 SS400 (Smax = 14 kgf/mm^2)");
}

// The catalog's load factors by speed, beside the input rows (the build
// that chooses its factor).
void printCatalogFactors() {
    const pm::Control* rowsHeader = ctl(names::txmInp, 0);
    printLoadFactorTable(static_cast<float>((rowsHeader ? rowsHeader->left() : 0) + 10), 35, true);
}

// One page of the listing on the cleared window; the page mark when there
// are more.
void drawPage(float Typ, const PageRows& page, int number, int pages, const ball_screws::ListingPlan& listing) {
    const StrokeParams& p = params();
    state().form->cls();
    if (choosesFactor()) printCatalogFactors();
    pageNotes(Typ);
    printListing(page, listing);
    listingFrame(p.tableY - 80, listing.fontSize);
    const float foot = fw::Row_Y(page.last) + kFootBelowRow;
    fw::Moji_XY(0, 166, foot, 10, "J = 14 は Dp (mm)");
    if (pages > 1)
        fw::Moji_XY(3, 124, foot, 10, fw::NumText(number) + " / " + fw::NumText(pages) + " ﾍﾟ-ｼﾞ");
    markSlenderRows(page, Typ, foot, listing.fontSize);
    fw::Row_Flag_Clr();
}

// The listing, a page at a time when it is longer than a page holds: the
// window's display time between pages (longer while paused), the last page
// left standing.
void Print_BSc(float Typ, float S, float T) {
    const StrokeParams& p = params();
    Results& r = state().results;
    const int rows = fw::Ri_MAX;

    // The motor of the first screw at its speed.
    const double Ph1 = fw::R_(1, 4), Tq1 = fw::R_(1, 8);
    const double nm = S / (Ph1 * T) * 60;
    r.P = fw::Pround_Sig(Tq1 / 974 * nm, 3);
    r.Pm = motor_ratings::FNPm(r.P);
    r.slenderRows = 0;
    for (int i = 1; i <= rows; ++i) r.slenderRows += slender(i, Typ);

    const ball_screws::ListingPlan listing = planListing(rows);
    const std::vector<PageRows> plan = pagePlan(rows, rowsPerPage(p.tableY, listing.fontSize));
    r.pages = static_cast<int>(plan.size());
    pm::Page& form = *state().form;
    float seconds = kPageSeconds;
    fw::takeChosenDisplayTime(form, seconds);
    fw::runPages(
        form,
        [&] {
            show(names::cmdPause, plan.size() > 1);
            for (std::size_t k = 0; k < plan.size(); ++k) {
                if (k > 0) fw::Wait_Sec(seconds);
                drawPage(Typ, plan[k], static_cast<int>(k) + 1, r.pages, listing);
            }
        },
        [] {
            show(names::cmdPause, false);
            show(names::lblPause, false);
        });
}

// The duty the window holds, as the candidate table reads it.
struct Duty {
    float Typ, F, S, N, T;
};

Duty readDuty() { return {static_cast<float>(selectedSupport()), rowValue(1), rowValue(2), rowValue(3), strokeTime()}; }

void showSpeedClass(float V) {
    for (int k = 0; k <= 3; ++k) show("fraKf", false, k);
    const int k = speedClass(V);
    show("fraKf", true, k);
    state().results.shownSpeedClass = k;
}

void noScrewFound(const Duty& d) {
    svc::services().msgBox("条件 を 満たす ボールねじ が ありません\r\r負荷 = " + fw::NumText(d.F) +
                               " kg   所要往復回数 = " + fw::NumText(d.N) +
                               "\r\r負荷 か 所要往復回数 を 見直して下さい",
                           svc::kOkOnly | svc::kExclamation, "Private Sub Calc_BSc");
}

// The load-factor page of the menu.
void loadFactorPage() {
    fw::Show_Read_Me([] {
        fw::Moji_XY(3, 20, 15, -11, "ｶﾀﾛｸﾞ記載 の 負荷係数");
        printLoadFactorTable(20, 18, false);
    });
}

void fillSample() {
    Re_Input();
    for (int i = 1; i <= 3; ++i)
        if (pm::Control* b = ctl(names::txtInp, i)) b->setText(fw::Str_Keta8(fw::Inp_Def(i)));
}

}  // namespace

namespace detail {

void printLoadFactorTable(float x, float y, bool titledPrinter) {
    const char* const rows[][2] = {
        {"    < 0.25", "1  ～1.2"}, {"0.25～1   ", "1.2～1.5"}, {"1   ～2   ", "1.5～2"}, {"    > 2   ", "2  ～3.5"}};
    fw::Head_Txt(1, 1) = "速度(m/sec)";
    fw::Head_Txt(1, 2) = "負荷係数";
    for (int j = 1; j <= 2; ++j) fw::Col_Keta(j) = -1;
    fw::Col_Width(1) = 13;
    fw::Col_Width(2) = 11;
    for (int i = 1; i <= 4; ++i) {
        fw::O_Txt(i, 1) = rows[i - 1][0];
        fw::O_Txt(i, 2) = rows[i - 1][1];
    }
    if (titledPrinter)
        fw::PrintJL(x, y, 10, 0, 1, -1, 4, 2);
    else
        fw::PrintJL_2(x, y, 10, 0, 1, -1, 4, 2);
}

}  // namespace detail

void Calc_BSc() {
    pm::Page& form = *state().form;
    fw::PubObj = &form;
    Results& r = state().results;
    focusEsc();
    fw::Cls_Hide(form);
    const Duty d = readDuty();
    r.Typ = static_cast<int>(d.Typ);
    r.slenderRows = 0;
    r.pages = 0;
    if (choosesFactor()) printCatalogFactors();
    r.V = d.T > 0 ? fw::Pround_Sig(d.S / 1000.0 / d.T, 3) : 0.0f;
    if (choosesFactor())
        showSpeedClass(r.V);
    else
        r.Kf = static_cast<float>(fw::Min2(3.5, fw::Pround_Sig(0.5 * r.V + 1, 2)));

    // A refused duty, or one no screw carries, leaves the page without a
    // listing: the box says why, 計算 waits for a changed input.
    const bool ran = ball_screws::c_Bsc_Mkr(d.Typ, r.Kf, d.F, d.S, d.T, d.N);
    if (ran && ball_screws::BSc_Found == 0) noScrewFound(d);
    if (!ran || ball_screws::BSc_Found == 0) {
        r.P = r.Pm = 0;
        Sousa("End_Inp");
        show(names::cmdCalc, true);
        return;
    }
    // Counted before its pages run: a change made while they show
    // recalculates at once.
    Sousa("End");
    ++fw::nCALC;
    Print_BSc(d.Typ, d.S, d.T);
}

void menu(int n) {
    fw::PubObj = state().form;
    fw::Sousa_Hide_5();
    show(names::fraRef, false);
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1:
            Re_Input();
            state().form->cls();
            break;
        case 2:
        case 3:
            fillSample();
            if (choosesFactor()) {
                select("optSiji", 2);
                // The first speed class alone: the frames share one place.
                for (int k = 0; k <= 3; ++k) show("fraKf", k == 0, k);
                if (n == 2) select("optKf", 0);
            }
            if (n == 2) {
                Calc_BSc();
            } else {
                show(names::cmdCalc, true);
                Sousa("End_Inp");
            }
            break;
        case 4:
            if (choosesFactor())
                fw::Read_Me_Tmpl();
            else
                loadFactorPage();
            break;
        case 5: fw::Printer_Print(); break;
        default: fw::endProgram();
    }
}

}  // namespace stroke_spindle_window
