/*
 * Runs two multi-load beam windows, a cantilever and a beam on two supports, through one set of
 * functions that take a Window and branch on its twin table. Enter in an input row leads through
 * Next_Input to the load frame, loadKey appends a load, and twinCalc checks the beam, evaluates
 * it, prints the tables and draws the diagrams. Loads (E_, Ei_MAX), results (R_, Ri_MAX) and the
 * print layout arrays belong to fw and serve both windows, so each Load event starts with a full
 * Clr_Input. The print arrays hold one table at a time and must be filled and printed before the
 * next table is set up. A solve at a single point leaves its answer at index 0 of the beam_g
 * arrays, where the next such solve overwrites it.
 */
#include "form45.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "beam_solvers/beam_g.h"
#include "drawing/dimensions.h"
#include "drawing/kit.h"
#include "drawing/page_mapping.h"
#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/printing.h"
#include "fw/rounding.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "fw/typed_compare.h"
#include "multiload_calc.h"
#include "resets/registry.h"
#include "svc/services.h"
#include "value_pages/value_pages.h"
#include "windows.h"

namespace flexure_case_workbench {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// Number of delete options designTwin creates, and the bound of the loops that hide or move them;
// option i belongs to row i of the load list.
constexpr int kDeleteButtons = 50;
// The heading "削除" over the delete options, ending short of the load
// table's left rule at x 115 (an opaque label would hide the rule).
constexpr double kCutLeft = 107, kCutTop = 74.5, kCutWidth = 7.5;
// Rows 1 to 5 hold shear, moment, deflection, slope and stress at X. Row 0 is the heading, so
// loops that show or hide start at 0 and loops that clear values start at 1.
constexpr int kResultRows = 5;
// The load list holds five rows a page between the buttons and the beam's
// diagrams; its page options stand under the diagrams.
constexpr value_pages::Split kLoadPageSplit{5, 5};
constexpr double kLoadPagesLeft = 115, kLoadPagesTop = 173;
// The result table ends short of the load list's delete options at 108.
constexpr double kResultTableRight = 106;
// The shear note's first line stands this far below the top of the table's
// last row (clear of its frame), the second one pitch further.
constexpr float kShearNoteDrop = 8, kShearNotePitch = 4;

// One of the twin windows with its own state.
struct Window {
    // Held by reference, so the table has to outlive the window. It supplies the row numbers,
    // positions and scales that differ between the two windows.
    const MultiLoadTwin& twin;
    pm::Page& page;
    int loadTyp = 0;    // kind chosen in the load frame
    float eStart = 0;   // position last accepted in the load frame
    Extremes extremes;  // of the last calculation
    float supportRight = 0;
    // Its line builders fetch the window when they run, not when the table is built, because the
    // window is still under construction at that moment.
    fw::GuideTable guide;
    value_pages::Pages loadPages{kLoadPageSplit};  // the page of the load list shown
};

// Declared ahead because the guide entries reach the windows through these functions, while their
// definitions need guideOf.
Window& form4();
Window& form5();

// Strips blanks only, not tabs. A text of blanks alone gives "", which is how the input checks
// recognise an empty box.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The same name has to reach fw::addMenu and the Click handler in designTwin, so both take it from
// here.
std::string menuName(const Window& w) { return std::string("mnu_") + w.twin.form; }
std::string title(const Window& w, const char* sub) { return std::string(w.twin.form) + " " + sub; }

// An index of -1 means a control outside any array. The result can be null, and callers test it
// before use.
pm::Control* ctl(Window& w, std::string_view name, int index = -1) { return w.page.find(name, index); }
// A control that is not on the page is passed over, so callers can loop over lists of names
// without testing each one.
void twinShow(Window& w, std::string_view name, bool on, int index = -1) {
    if (pm::Control* c = ctl(w, name, index)) c->setVisible(on);
}
void twinSetText(Window& w, std::string_view name, int index, const std::string& text) {
    if (pm::Control* c = ctl(w, name, index)) c->setText(text);
}
std::string twinTextOf(Window& w, std::string_view name, int index = -1) {
    pm::Control* c = ctl(w, name, index);
    return c ? c->text() : std::string();
}
void focus(Window& w, std::string_view name, int index = -1) {
    if (pm::Control* c = ctl(w, name, index)) w.page.setFocus(*c);
}
// Clears options 1 to last, last included, so that no choice from an earlier round stays marked.
void unsetOptions(Window& w, std::string_view name, int last) {
    for (int i = 1; i <= last; ++i)
        if (pm::Control* c = ctl(w, name, i)) c->setValue(0);
}
// Row 0 stands for a quantity the twin does not ask for and reads as 0, so both windows can fill
// the same BeamInput.
float twinRowValue(Window& w, int row) { return row ? fw::CSng(fw::Val(twinTextOf(w, names::txtInp, row))) : 0.0f; }

// Reads the boxes anew on every call, so what they show is what gets calculated. The values are
// positional and must keep the field order of BeamInput.
BeamInput readInput(Window& w) {
    const MultiLoadTwin& t = w.twin;
    return {twinRowValue(w, t.rowU12), twinRowValue(w, t.rowU24), twinRowValue(w, t.rowU45),
            twinRowValue(w, t.rowIx),  twinRowValue(w, t.rowZx),  twinRowValue(w, t.rowYM)};
}

void twinMessage(const std::string& text, const std::string& caption) {
    svc::services().msgBox(text, svc::kOkOnly, caption);
}

void twinSousa(Window& w, const std::string& key) { fw::showGuide(w.guide, key); }

// Emptying txtX matters as much as hiding it: twinPrint_R and drawResult read it to mark the
// chosen position, and an old X would carry over into the next calculation. twinCalc does not call
// this, so an X just typed survives its own recalculation.
void twinRes_Hide(Window& w) {
    for (const char* n : {"txmX", "txtX", "txdX"}) twinShow(w, n, false);
    twinSetText(w, "txtX", -1, "");
    for (int i = 0; i <= kResultRows; ++i)
        for (const char* n : {"txmRes", "txtRes", "txdRes"}) twinShow(w, n, false, i);
    for (int i = 1; i <= kResultRows; ++i) twinSetText(w, "txtRes", i, "");
}

// Wipes the page and the controls of the load list but leaves E_ and Ei_MAX alone, so a visit to
// the section picker keeps the loads.
void Clr_Fuka_List(Window& w) {
    w.page.cls();
    for (const char* n : {"fraFuka", "cmdFuka", "cmdZAI", "cmdAdd", "lblCut"}) twinShow(w, n, false);
    for (int i = 1; i <= kDeleteButtons; ++i) twinShow(w, names::optCut, false, i);
    w.loadPages.reset(0);
    w.loadPages.showControls(w.page);
    twinRes_Hide(w);
    fw::R_(0, 1) = 0;
    // With 0 here twinPrint_R heads its tables with the text for typed Ix and Zx instead of a
    // section name.
    fw::R_(0, 2) = 0;
}

// Opens only the choice of load kind; the boxes for value and position follow in chooseKind. The
// values at X must go first, since the load frames use the same part of the window.
void Input_Load(Window& w) {
    twinSousa(w, "Input_Inp_E");
    twinRes_Hide(w);
    twinShow(w, names::lblUse, false);
    unsetOptions(w, "optTyp_Fuka", 3);
    twinShow(w, "fraTyp_Fuka", true);
    for (int j = 1; j <= fw::nInp_E; ++j) twinSetText(w, names::txtInp_E, j, "");
}

// ---- the calculation, its tables and diagrams ----

void twinCalc(Window& w);

// Sorts the loads, prints the rows of the current page and sets a delete option beside each of
// them. It is also the step that brings the page controls in line with the number of loads, which
// is why that happens even for an empty list.
void List_Load(Window& w) {
    w.loadPages.resize(fw::Ei_MAX);
    w.loadPages.showControls(w.page);
    if (fw::Ei_MAX == 0) return;
    // A mark left from an earlier deletion would otherwise sit beside a different load once the
    // rows have moved.
    unsetOptions(w, names::optCut, fw::Ei_MAX);
    // Sorting comes before the copy to the print arrays because option i later deletes row i of
    // E_; the printed order and the stored order must agree.
    sortLoads();
    static const char* const kKinds[] = {"集中 負荷", "分布 負荷", "ﾓ-ﾒﾝﾄ負荷"};
    for (int i = 1; i <= fw::Ei_MAX; ++i) {
        const int kind = static_cast<int>(fw::E_(i, 0));
        fw::Row_Color(i) = kind == kDistributedLoad ? 1 : kind == kMomentLoad ? 3 : 0;
        // Half a row of space where the kind changes: for kinds 1, 1, 2 only row 3 gets it. The
        // test on i keeps row 1 from being compared with row 0.
        if (i > 1 && fw::E_(i, 0) != fw::E_(i - 1, 0)) fw::Row_Space(i) = 0.5f;
        // A kind outside 1 to 3 prints an empty name instead of reading past the end of kKinds.
        fw::O_Txt(i, 0) = kind >= 1 && kind <= 3 ? kKinds[kind - 1] : "";
        for (int j = 1; j <= 3; ++j) fw::O_(i, j) = fw::E_(i, j);
    }
    // A value of -1 marks a column printed from O_Txt; in the other columns Col_Keta is the number
    // of decimals.
    fw::Col_Keta(0) = -1;
    fw::Col_Width(0) = 12;
    fw::Head_Txt(1, 0) = "負荷ﾀｲﾌﾟ";
    fw::Head_Txt(2, 0) = "";
    const char* const heads[4][2] = {{"", ""}, {"負荷    ", "Kg,Kg/m"}, {"負荷位置", "mm"}, {"負荷範囲", "mm"}};
    for (int j = 1; j <= 3; ++j) {
        // The load prints with 3 decimals, position and range with 1.
        fw::Col_Keta(j) = j == 1 ? 3 : 1;
        fw::Col_Width(j) = 10;
        fw::Head_Txt(1, j) = heads[j][0];
        fw::Head_Txt(2, j) = heads[j][1];
    }
    // Every page as wide as the longest value of the whole list needs.
    fw::fitColumnWidths(1, 3, 1, fw::Ei_MAX, 2, 10);
    const value_pages::Rows shown = w.loadPages.rows();
    // The first row is passed negated, as the other tables here pass -1, so page two of a long
    // list starts with -6.
    fw::PrintJL_2(115, 70, 10, 0, 2, -shown.first, shown.last, -3);
    if (pm::Control* cut = ctl(w, names::lblCut)) {
        cut->move(kCutLeft, kCutTop);
        cut->setVisible(true);
    }
    // Runs over every option, not just the page on view, so that those of other pages and of
    // deleted rows disappear. On page two only options 6 to 10 stay visible, or fewer if the list
    // ends sooner.
    for (int i = 1; i <= kDeleteButtons; ++i) {
        pm::Control* o = ctl(w, names::optCut, i);
        if (!o) continue;
        if (i >= shown.first && i <= shown.last) {
            // Row_Y is filled by the print call above, so the options can be placed only after the
            // table has been printed.
            o->move(110, fw::Row_Y(i));
            o->setVisible(true);
        } else {
            o->setVisible(false);
        }
    }
}

// unitWidth: the empty third column, narrow on the minimum table so that
// its grid ends before the maximum table begins.
void printExtremeTable(float x, float y, const char* const* captions, const float* values, int rows,
                       int16_t unitWidth) {
    // Table rows count from 1 while the caption and value arrays count from 0, hence r - 1.
    for (int r = 1; r <= rows; ++r) {
        fw::O_Txt(r, 1) = captions[r - 1];
        fw::O_(r, 2) = values[r - 1];
        fw::O_Txt(r, 3) = "";
    }
    fw::Col_Keta(1) = -1;
    fw::Col_Width(1) = 8;
    fw::Col_Keta(2) = 5;
    fw::Col_Width(2) = 11;
    // A caption ("応力max") or value column widened for its longest text
    // takes the room from the empty one, so that the table keeps its right
    // edge.
    fw::fitColumnWidths(1, 2, 1, rows, 0, 10);
    // If the caption column grows from 8 to 9 and the value column from 11 to 13, grown is 3 and
    // an empty column of 8 shrinks to 5, keeping the right edge. It never goes below 1, so with a
    // unitWidth of 2 the edge holds only for a growth of 1.
    const int grown = (fw::Col_Width(1) - 8) + (fw::Col_Width(2) - 11);
    fw::Col_Keta(3) = -1;
    fw::Col_Width(3) = static_cast<int16_t>(std::max(1, unitWidth - grown));
    fw::PrintJL(x, y, 10, 0, 0, -1, rows, 3);
}

// Colour and weight of a value against its red and bold limits.
void markRow(int row, float value, float redAbove, float boldAbove) {
    // Both limits are exclusive. With a reference length of 1000 the deflection limits are 3.33
    // and 10: a value of 5 turns red, 12 turns red and bold, and exactly 10 is red but not bold.
    fw::Row_Color(row) = value > redAbove ? 1 : 3;
    if (value > boldAbove) fw::Row_Bold(row) = 1;
}

// Prints the heading, the minimum and maximum tables, the result table and the shear note, in that
// order. It reads R_ and the extremes of the last evaluateBeam and calculates no beam values
// itself.
void twinPrint_R(Window& w) {
    if (fw::Ri_MAX == 0) {
        twinMessage("プリントする結果がありません", "Private Sub Print_R");
        return;
    }
    const BeamInput in = readInput(w);
    const float Ld = deflectionReference(w.twin, in);
    const Extremes& x = w.extremes;
    // A number other than 0 is the row of R_Txt whose text names the adopted section; 0 means Ix
    // and Zx were typed by hand.
    const int adopted = static_cast<int>(fw::R_(0, 2));
    const std::string head = adopted != 0 ? fw::R_Txt(adopted, 0) : std::string("Ix Zx 指定値");
    fw::Moji_XY_M4(-1, w.twin.titleX, w.twin.titleY, -10, head);

    constexpr float x0 = 15, y0 = 77;
    static const char* const kMin[] = {"F min   ", "M min   ", "δmin   ", "i min   "};
    const float mins[] = {x.Fmin, x.Mmin, x.dmin, x.imin};
    // The minimum deflection is negated so that its size is compared with the limits; a minimum
    // above zero becomes negative here and is not marked.
    markRow(3, -x.dmin, Ld / 300, Ld / 100);
    printExtremeTable(x0 + 1, y0 - 22, kMin, mins, 4, 2);

    static const char* const kMax[] = {"F max   ", "M max   ", "δmax   ", "i max   ", "応力max "};
    const float maxs[] = {x.Fmax, x.Mmax, x.dmax, x.imax, x.Smax};
    // Sets the stress row apart from the four rows above it.
    fw::Row_Space(5) = 0.5f;
    markRow(3, x.dmax, Ld / 300, Ld / 100);
    // Limits in kgf/mm^2: a stress of 14 is still unmarked, 17 is red, and 21 is red and bold.
    markRow(5, x.Smax, 14, 20);
    printExtremeTable(x0 + 40, y0 - 22, kMax, maxs, 5, 8);

    for (int i = 1; i <= fw::Ri_MAX; ++i) {
        for (int j = 1; j <= 5; ++j) fw::O_(i, j) = fw::R_(i, j);
        // The stress column is printed as a magnitude, although R_ may hold it with a sign.
        fw::O_(i, 6) = std::fabs(fw::R_(i, 6));
        // Leaves a gap after every fifth row, that is above rows 6, 11, 16 and so on.
        if (i >= 2 && (i - 1) % 5 == 0) fw::Row_Space(i) = 0.5f;
    }
    const std::string chosen = twinTextOf(w, "txtX");
    if (!trim(chosen).empty()) {
        const float X = fw::CSng(fw::Val(chosen));
        for (int i = 1; i <= fw::Ri_MAX; ++i) {
            // Relies on positions rising down the table and stops at the first one not below X.
            // For rows at 0, 100 and 200, an X of 100 colours and underlines that row alone, while
            // 150 colours the rows at 100 and 200. An X beyond the last row marks nothing.
            if (fw::R_(i, 1) < X) continue;
            fw::Row_Color(i) = 3;
            if (fw::R_(i, 1) == X) fw::Row_Under(i) = 1;
            if (fw::R_(i, 1) > X && i > 1) fw::Row_Color(i - 1) = 3;
            break;
        }
    }
    struct Column {
        const char *h1, *h2, *h3;
        int decimals, width;
    };
    // Each entry gives three heading lines, the last being the unit, then decimals and starting
    // width. Their order must match columns 1 to 6 of R_.
    const Column columns[6] = {{"位置", "  X", "  mm    ", w.twin.xDecimals, 7},
                               {"せん断", "  F", "  kgf   ", 0, 7},
                               // A moment and a deflection of 4 digits each stay apart.
                               {w.twin.momentHead, "  M", "kgf*m   ", 1, 8},
                               {"たわみ", "  δ", "  mm    ", 2, 8},
                               {"傾斜角", "  i", " rad    ", 4, 10},
                               {"応力", " Sm", "Kgf/mm^2", 2, 9}};
    for (int j = 1; j <= 6; ++j) {
        const Column& c = columns[j - 1];
        fw::Head_Txt(1, j) = c.h1;
        fw::Head_Txt(2, j) = c.h2;
        fw::Head_Txt(3, j) = c.h3;
        fw::Col_Keta(j) = static_cast<int16_t>(c.decimals);
        fw::Col_Width(j) = static_cast<int16_t>(c.width);
    }
    // Columns as wide as their longest value (E notation for extreme
    // beams), the font smaller where the table would reach the load list's
    // delete options.
    const float size = fw::fitTableBefore(1, 6, fw::Ri_MAX, 3, x0, kResultTableRight, 10);
    // Printing sets Row_Y, from which the position of the note below is taken, so the note has to
    // follow the table.
    fw::PrintJL_2(x0, y0, size, 0, 3, -1, fw::Ri_MAX, 6);
    // Under the table, which side of a jump its shear column lists.
    const float noteY = fw::Row_Y(fw::Ri_MAX) + kShearNoteDrop;
    for (int k = 0; k < 2; ++k) fw::Moji_XY(0, x0 + 1, noteY + kShearNotePitch * k, 10, w.twin.shearSide[k]);
    // Comes after Row_Y has been read for the note and before List_Load sets up the row marks of
    // its own table.
    fw::Row_Flag_Clr();
}

// A polyline through the points' column j of R_, scaled.
void pointLine(float sx, float sy, int j) {
    // Joins neighbouring points, so n points give n - 1 segments and a single point draws nothing.
    for (int i = 1; i < fw::Ri_MAX; ++i)
        drawing::Gi(1.9001f, sx * fw::R_(i, 1), sy * fw::R_(i, j), sx * fw::R_(i + 1, 1), sy * fw::R_(i + 1, j));
}

float scaleOf(float numerator, float lo, float hi) {
    // Scales by the larger of -lo and hi so that the highest peak is numerator millimetres tall:
    // with numerator 10, lo -4 and hi 2 the factor is 2.5. A diagram that is zero throughout gets
    // the factor 0 instead of a division by zero.
    const double m = fw::Max2(-lo, hi);
    return m == 0 ? 0.0f : fw::CSng(numerator / m);
}

// Leaves shear, moment, deflection and slope at X in index 0 of the beam_g arrays; read them
// before the next call.
void solveAtPoint(Window& w, float X) { solveAt(w.twin, readInput(w), X); }

// The dimensions drawn round the beam, with the page boxes of their labels
// for the load arrows to stop short of.
struct BeamDimensions {
    // Collects the box of every label drawn so far. A dimension without text adds none, since
    // there is nothing for an arrow to avoid.
    std::vector<drawing::PageRect> labels;
    void draw(float Typ, float X1, float Y1, float X2, float Y2, float Row, const std::string& text) {
        drawing::gSunpo(Typ, X1, Y1, X2, Y2, 0, Row, text, -1);
        if (!text.empty()) labels.push_back(drawing::gSunpoLabelBox(Typ, X1, X2, 0, Row, text, -1));
    }
};

// A point load's arrow is 6 mm long, tip on the bent beam; one that would
// reach into a dimension's label stops half a millimetre short of it,
// keeping its 2 mm head and 1 mm of shaft.
float pointLoadLength(const std::vector<drawing::PageRect>& labels, float x, float y, bool upward) {
    constexpr float kLength = 6, kShortest = 3, kClear = .5f, kHalfShaft = .9f;
    // The label boxes are in page millimetres, so the tip is converted to the same system before
    // they are compared.
    const drawing::PagePoint tip = drawing::toPage(x, y);
    double length = kLength;
    for (const drawing::PageRect& b : labels) {
        // Labels to the left or right of the shaft, with 0.9 mm allowed on each side for its
        // thickness, cannot be touched and are skipped.
        if (tip.x + kHalfShaft <= b.left || tip.x - kHalfShaft >= b.right) continue;
        // Page y grows downward: an upward load's shaft hangs below its tip.
        if (upward && b.top >= tip.y)
            length = std::min(length, b.top - kClear - tip.y);
        else if (!upward && b.bottom <= tip.y)
            length = std::min(length, tip.y - b.bottom - kClear);
    }
    // For a downward load with its tip at page y 90, a label ending at 86 leaves 3.5 mm. One
    // ending at 88 would leave 1.5 mm, and the arrow is then drawn 3 mm long all the same.
    return static_cast<float>(std::max<double>(length, kShortest));
}

void twinDrawLoads(Window& w, float sx, float sy, const std::vector<drawing::PageRect>& labels) {
    // Height of the band over a distributed load. It is lowered before use, so successive loads
    // get 3, 2 and 1 mm and any further ones stay at 1, which keeps overlapping loads apart.
    float band = 4;
    for (int k = 1; k <= fw::Ei_MAX; ++k) {
        const int kind = static_cast<int>(fw::E_(k, 0));
        const float p = fw::E_(k, 2), value = fw::E_(k, 1);
        if (kind == kPointLoad) {
            // The load may lie between two listed points, so the deflection is solved exactly
            // there to put the arrow's tip on the bent beam.
            solveAtPoint(w, p);
            const float x = sx * p, y = sy * beam_g::Defl_(0, 0);
            // A negative load points up (90 degrees), a positive one down (270).
            drawing::gArrow_Bold(2.0001f, x, y, value < 0 ? 90.0f : 270.0f, pointLoadLength(labels, x, y, value < 0));
        } else if (kind == kDistributedLoad) {
            if (band > 1) band -= 1;
            int i1 = 0, i2 = 0;
            // Running downwards leaves the smallest index that still meets each test. With points
            // at 0, 100, 200 and 300, a load from 150 with range 100 starts at the point 200 and
            // ends at 300.
            for (int i = fw::Ri_MAX; i >= 1; --i) {
                if (fw::R_(i, 1) >= p) i1 = i;
                if (fw::R_(i, 1) >= p + fw::E_(k, 3)) i2 = i;
            }
            // An end beyond the last listed point finds no index, and that load is not drawn.
            if (i1 == 0 || i2 == 0) continue;
            auto yAt = [&](int i) { return sy * fw::R_(i, 4); };
            for (int i = i1; i < i2; ++i)
                drawing::Gi(1.9091f, sx * fw::R_(i, 1), yAt(i) + band, sx * fw::R_(i + 1, 1), yAt(i + 1) + band);
            // The strokes start 0.3 mm above the beam and end 0.2 mm below the band's upper line,
            // so even the lowest band of 1 mm has strokes of 0.5 mm.
            for (int i = i1; i <= i2; ++i)
                drawing::Gi(1.9091f, sx * fw::R_(i, 1), yAt(i) + 0.3f, sx * fw::R_(i, 1), yAt(i) + band - 0.2f);
        } else if (kind == kMomentLoad) {
            solveAtPoint(w, p);
            const float y = sy * beam_g::Defl_(0, 0);
            drawing::gCenter(0.0091f, sx * p, y, 0, 2);
            // The sign of the moment selects one of two arc types, so opposite moments are drawn
            // differently.
            drawing::Gc(value < 0 ? 3.0091f : 4.0091f, sx * p, y, 3, 30, 120);
        }
    }
}

// Draws the base line and column j of R_ over it. The end lines drop the first and last values to
// the base line, closing the outline where the beam does not end at zero.
void diagram(float numerator, float lo, float hi, float sx, int j, bool endLines) {
    const float sy = scaleOf(numerator, lo, hi);
    drawing::Gi(1.0001f, 0, 0, 80, 0);
    if (endLines) drawing::Gi(1.9001f, 0, 0, 0, sy * fw::R_(1, j));
    pointLine(sx, sy, j);
    if (endLines) drawing::Gi(1.9001f, 80, 0, 80, sy * fw::R_(fw::Ri_MAX, j));
}

// The load list and the beam's diagrams of the last calculation.
void drawResult(Window& w) {
    // Comes first because it sorts E_, and the order of the loads decides the band heights in
    // twinDrawLoads.
    List_Load(w);
    const MultiLoadTwin& t = w.twin;
    const BeamInput in = readInput(w);
    const float L = beamLength(t, in);
    const Extremes& x = w.extremes;
    const std::string chosen = trim(twinTextOf(w, "txtX"));
    const float X = fw::CSng(fw::Val(chosen));

    // Moves the drawing origin to the left end of the deflection diagram. The Gi and gSunpo calls
    // count from there with y upwards, while Moji_XY_M4 takes page positions, hence the 185 - Yoo:
    // a Yoo of 100 puts the letter at y 89.
    drawing::Xoo = 115;
    drawing::Yoo = t.deflectionYoo;
    fw::Moji_XY_M4(0, drawing::Xoo - 2, 185 - drawing::Yoo + 4, 10, "δ");
    // The beam is always drawn 80 mm long. With L = 2000 the factor is 0.04, and a position of 600
    // lands at 24 mm.
    const float sx = 80 / L;
    const float sy = scaleOf(t.deflectionScale, x.dmin, x.dmax);
    drawing::Gi(1.0001f, 0, 0, 80, 0);
    BeamDimensions dims;
    if (t.cantilever) {
        drawing::Gs(52.0961f, 0, 0, 180, 2, 10, 0);
        drawing::Gi(1.9001f, -2, 0, 0, 0);
        dims.draw(1.0001f, 0, 0, 80, 0, -2, fw::NumTextSigned(in.U45));
        if (!chosen.empty()) dims.draw(3.0901f, 0, 0, sx * X, 0, 1.5f, fw::NumTextSigned(X));
    } else {
        const float U15 = L;
        // Without overhangs the whole length equals U24, whose own dimension already shows it, so
        // the overall one is left out.
        if (in.U24 != U15) {
            // Starts the overall dimension at the height of the bent left end when that lies above
            // the axis, and at the axis otherwise.
            const float wy = fw::CSng(fw::Max2(0, sy * fw::R_(1, 4)));
            dims.draw(1.0001f, 0, wy, 80, wy, -3, "U15 =" + fw::NumTextSigned(U15));
        }
        // Drawn positions of the two supports: U12 = 600 and U24 = 1000 on a beam of 2000 give 24
        // and 64 mm.
        const float a = sx * in.U12, b = sx * (in.U12 + in.U24);
        // A length whose value does not fit between its extension lines
        // keeps its name above alone: outside them it would run into its
        // neighbour's value or across the frame line.
        auto length = [](float from, float to, float value) {
            const std::string text = fw::NumTextSigned(value);
            return to - from > drawing::dimensionLabelWidth(text) + 1 ? text : std::string();
        };
        // An overhang of 0 is allowed in the input and gets no dimension, as its two extension
        // lines would coincide.
        if (in.U12 > 0) dims.draw(1.0001f, 0, 0, a, 0, -2, length(0, a, in.U12));
        dims.draw(1.0001f, a, 0, b, 0, -2, length(a, b, in.U24));
        if (in.U45 > 0) dims.draw(1.0001f, b, 0, 80, 0, -2, length(b, 80, in.U45));
        if (in.U12 > 0) dims.draw(1.0001f, 0, 0, a, 0, 1.5f, "U12");
        dims.draw(1.0001f, a, 0, b, 0, 1.5f, "U24");
        if (in.U45 > 0) dims.draw(1.0001f, b, 0, 80, 0, 1.5f, "U45");
        if (!chosen.empty()) dims.draw(3.0901f, 0, 0, sx * X, 0, 2.5f, fw::NumTextSigned(X));
    }
    pointLine(sx, sy, 4);
    // Must follow all the dimensions, because the point load arrows are shortened against the
    // complete list of label boxes.
    twinDrawLoads(w, sx, sy, dims.labels);
    if (t.cantilever) {
        drawing::gArrow(0.0002f, 0, 0, 90, 8);
        drawing::gMoji(0.0001f, -4, -17, "R1=" + fw::NumTextSigned(beam_g::React_(0, 1)));
    } else {
        // The supports are points 2 and 4 of the beam, as in the names U12, U24 and U45, so R1 is
        // read from index 2 and R2 from index 4.
        const float a = sx * in.U12, b = sx * (in.U12 + in.U24);
        drawing::gArrow(0.0002f, a, 0, 90, 7);
        drawing::gMoji(0.0001f, a - 4, -20, "R1=" + fw::NumTextSigned(beam_g::React_(0, 2)));
        drawing::gArrow(0.0002f, b, 0, 90, 7);
        drawing::gMoji(0.0001f, b - 4, -20, "R2=" + fw::NumTextSigned(beam_g::React_(0, 4)));
    }

    // Lowering Yoo moves the origin down the page to the next diagram, and its letter follows
    // through 185 - Yoo.
    drawing::Yoo -= t.momentStep;
    fw::Moji_XY_M4(0, drawing::Xoo - 1, 185 - drawing::Yoo + 4, 10, "M");
    diagram(t.momentScale, x.Mmin, x.Mmax, sx, 3, true);
    // A moment load makes M jump at one position, where the curve can join only one of the two
    // values; the note tells the user that it is the left one.
    bool moments = false;
    for (int k = 1; k <= fw::Ei_MAX; ++k) moments = moments || fw::E_(k, 0) == kMomentLoad;
    if (moments) drawing::gMoji(0.0001f, 0, -10, "ﾓ-ﾒﾝﾄ線図は左のＭをむすんだ線です");

    drawing::Yoo -= t.slopeStep;
    fw::Moji_XY_M4(0, drawing::Xoo - 1, 185 - drawing::Yoo + 4, 10, "i");
    // Uses the moment's scale, so the highest slope and the highest moment are drawn equally tall.
    diagram(t.momentScale, x.imin, x.imax, sx, 5, true);
    // Code that draws straight in page millimetres, such as Beam_Sketch and the marks in
    // chosenXKey, relies on an origin of 0; a leftover one would shift it.
    drawing::Xoo = drawing::Yoo = 0;
}

// Adds to drawResult what only a new calculation should do: show the boxes for X and move the
// focus there. Turning a page calls drawResult directly and leaves both as they are.
void twinDraw_Result(Window& w) {
    twinSousa(w, "Result");
    drawResult(w);
    for (const char* n : {"txmX", "txtX", "txdX"}) twinShow(w, n, true);
    for (int i = 0; i <= kResultRows; ++i)
        for (const char* n : {"txmRes", "txtRes", "txdRes"}) twinShow(w, n, true, i);
    focus(w, "txtX");
}

void twinCalc(Window& w) {
    // Counts every attempt, including refused ones. Once it is above 0, Next_Input recalculates at
    // once instead of offering the calculate button.
    fw::nCALC = static_cast<int16_t>(fw::nCALC + 1);
    // Only the beam on two supports insists on a load; the cantilever goes on to the checks
    // without one. Returning before the frames are hidden leaves the load entry open.
    if (!w.twin.cantilever && fw::Ei_MAX == 0) {
        twinMessage("負荷をインプットして下さい", "Private Sub Calc");
        return;
    }
    for (const char* n : {"fraInp_E", "cmdCalc", "fraTyp_Fuka"}) twinShow(w, n, false);
    // Set to 0 before the checks, so that after a refusal chosenXKey and turnLoadPage can tell
    // that there are no results to show.
    fw::Ri_MAX = 0;
    w.page.cls();
    const BeamInput in = readInput(w);
    w.supportRight = in.U12 + in.U24;
    const Refusal refusal = checkBeam(w.twin, in);
    if (refusal.refused) {
        // The list stays, with its delete buttons, so a load beyond the beam
        // can be taken out.
        if (fw::Ei_MAX > 0 && fw::E_(1, 1) != 0) {
            // The page was wiped above, so the list has to be printed again for its delete options
            // to have rows beside them.
            List_Load(w);
            twinShow(w, "cmdFuka", true);
            twinShow(w, names::cmdAdd, true);
        }
        twinMessage(refusal.message, title(w, "Sub Calc"));
        return;
    }
    // Fills R_, Ri_MAX and the extremes, on which everything below depends. When it reports
    // failure nothing is printed or drawn.
    if (!evaluateBeam(w.twin, in, w.extremes)) return;
    // Tables come before diagrams because twinDraw_Result starts by loading the load list into the
    // same print arrays.
    twinPrint_R(w);
    twinDraw_Result(w);
    twinShow(w, "cmdFuka", true);
    twinShow(w, names::cmdAdd, true);
}

// A turn of the load pages: the window drawn again, with the tables and
// diagrams of the last calculation when there is one; the controls and the
// focus stay as they are.
void turnLoadPage(Window& w, int option) {
    // The redraw is handed over as a callback. After a refused calculation Ri_MAX is 0, and only
    // the list is printed again.
    value_pages::turnPage(w.page, w.loadPages, option, [&w] {
        if (fw::Ri_MAX > 0) {
            twinPrint_R(w);
            drawResult(w);
        } else {
            List_Load(w);
        }
    });
}

// ---- input ----

void Next_Input(Window& w) {
    // Sends the user to the first empty row, whichever row Enter was pressed in, so rows can be
    // filled in any order.
    for (int i = 1; i <= fw::nInp; ++i) {
        if (trim(twinTextOf(w, names::txtInp, i)).empty()) {
            focus(w, names::txtInp, i);
            return;
        }
    }
    // With all rows filled there are three ways on: no load yet opens the load entry, loads with
    // an earlier calculation recalculate at once, and loads without one wait for the calculate
    // button.
    if (fw::Ei_MAX == 0) {
        Input_Load(w);
    } else if (fw::nCALC > 0) {
        twinCalc(w);
    } else {
        twinSousa(w, "End_Inp_E");
        twinShow(w, names::cmdCalc, true);
    }
}

// Limits for one input row. A rejected value has to be typed again, while one outside askBelow to
// askAbove passes once the user confirms it. When rejectOnlyZero is set, the first two fields are
// ignored.
struct RowCheck {
    float rejectAtOrBelow;  // v below this rejected (or at it, when inclusive)
    bool inclusive;
    bool rejectOnlyZero;
    float askBelow, askAbove;
};

// The checks of input row i of the twin.
RowCheck rowCheck(const MultiLoadTwin& t, int i) {
    // Has to stand before the next line, which also matches rowU45. For the cantilever U45 is the
    // whole beam and must exceed 0; on the other twin it is an overhang and may be 0.
    if (i == t.rowU45 && t.cantilever) return {0, true, false, -1e30f, 6000};
    if (i == t.rowU12 || i == t.rowU45) return {0, false, false, -1e30f, 6000};
    if (i == t.rowU24) return {0, true, false, 10, 6000};
    // Only 0 is refused for Ix and Zx. A negative value falls below askBelow and therefore leads
    // to the question instead.
    if (i == t.rowIx) return {0, false, true, t.cantilever ? 0.01f : 0.02f, 50000};
    if (i == t.rowZx) return {0, false, true, t.cantilever ? 0.05f : 0.02f, 20000};
    return {-1e30f, false, false, 5000, 21000};  // modulus: asked only
}

void inputKey(Window& w, int i, int& key) {
    if (i == 1) fw::Sousa_Hide_5();
    // Other keys pass through, so nothing is checked or reformatted while the user is still
    // typing.
    if (key != pm::kKeyEnter) return;
    // Names the arrays that hold the caption and the box, because refuseAsTyped and confirmUnusual
    // receive only the row number. loadKey sets its own pair in the same way.
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    twinRes_Hide(w);
    // On a twin with this flag, Enter in any input row drops the adopted section, and the tables
    // are then headed as typed values.
    if (w.twin.enterForgetsSection) fw::R_(0, 2) = 0;
    pm::Control* box = ctl(w, names::txtInp, i);
    if (!box) return;
    box->setBackColor(fw::Color_N(0));
    // An empty box takes its default when guidance is on (AN_Mode -1) or when the row is flagged
    // to have one.
    if (trim(box->text()).empty() && (fw::AN_Mode == -1 || fw::Inp_Def_Flag(i) == -1))
        box->setText(fw::NumTextSigned(fw::Inp_Def(i)));
    // The text is reformatted first and read back afterwards, so the value checked is the one
    // shown in the box, which readInput will later use.
    box->setText(fw::Str_Keta8(fw::Val(box->text())));
    float v = fw::CSng(fw::Val(box->text()));
    // In a flagged row a typed 0 also counts as no entry and is replaced by the default.
    if (v == 0 && fw::Inp_Def_Flag(i) == -1) {
        v = fw::Inp_Def(i);
        box->setText(fw::Str_Keta8(v));
    }
    if (i == w.twin.rowU45 && !w.twin.cantilever) twinShow(w, "cmdZAI", true);
    const RowCheck c = rowCheck(w.twin, i);
    // The inclusive flag decides the case of exactly 0: U24 = 0 is refused because 0 <= 0, while
    // U12 = 0 passes because 0 < 0 is false.
    const bool rejected = c.rejectOnlyZero ? v == 0 : c.inclusive ? v <= c.rejectAtOrBelow : v < c.rejectAtOrBelow;
    if (rejected) {
        fw::refuseAsTyped(i, v);
        return;
    }
    if ((v < c.askBelow || v > c.askAbove) && !fw::confirmUnusual(i, v)) return;
    // The cantilever offers the section table only once its length has been accepted.
    if (i == w.twin.rowU45 && w.twin.cantilever) twinShow(w, "cmdZAI", true);
    Next_Input(w);
}

void chooseKind(Window& w, int k) {
    pm::Control* o = ctl(w, "optTyp_Fuka", k);
    // Does nothing for an option that is not set, so clearing the options does not open the entry
    // frame.
    if (!o || !o->value()) return;
    fw::Sousa_Hide_5();
    w.loadTyp = k;
    // The third field is hidden first and comes back in the loop below only for a distributed
    // load, the one kind with a range.
    for (const char* n : {"txmInp_E", "txtInp_E", "txdInp_E"}) twinShow(w, n, false, 3);
    static const char* const kCaptions[3][3] = {
        {"集中負荷", "負荷位置", ""}, {"分布負荷", "負荷左位置", "負荷範囲置"}, {"ﾓ-ﾒﾝﾄ負荷", "負荷位置", ""}};
    static const char* const kUnits[3][3] = {{"kgf", "mm", ""}, {"kgf/m", "mm", "mm"}, {"kgf*m", "mm", ""}};
    // This count also controls loadKey: it sets how many fields must be filled and whether a range
    // is stored.
    fw::nInp_E = k == kDistributedLoad ? 3 : 2;
    for (int j = 1; j <= fw::nInp_E; ++j) {
        twinSetText(w, names::txmInp_E, j, kCaptions[k - 1][j - 1]);
        twinSetText(w, "txdInp_E", j, kUnits[k - 1][j - 1]);
        for (const char* n : {"txmInp_E", "txtInp_E", "txdInp_E"}) twinShow(w, n, true, j);
    }
    twinShow(w, names::fraInp_E, true);
    focus(w, names::txtInp_E, 1);
}

void loadKey(Window& w, int j, int& key) {
    if (key != pm::kKeyEnter) return;
    fw::Obj_Txm = names::txmInp_E;
    fw::Obj_Txt = names::txtInp_E;
    // The calculate button disappears while a load is being entered; the finished load starts the
    // calculation itself.
    twinShow(w, names::cmdCalc, false);
    pm::Control* box = ctl(w, names::txtInp_E, j);
    if (!box) return;
    box->setBackColor(fw::Color_N(0));
    // In guidance mode the default grows with the number of loads. With 1000, 1000 and 500 as base
    // values the second load is offered as 2000, 2000 and 1000.
    if (fw::AN_Mode == -1 && trim(box->text()).empty())
        box->setText(trim(fw::NumTextSigned((fw::Ei_MAX + 1) * fw::Inp_E_Def(j))));
    const float v = fw::CSng(fw::Val(box->text()));
    const float L = beamLength(w.twin, readInput(w));
    // Returns true when entry may go on, either because the value is ordinary or because the user
    // confirmed it.
    auto ask = [&](bool unusual) {
        if (!unusual) return true;
        return fw::confirmUnusual(j, v);
    };
    if (j == 1) {
        // A load of 0 is refused, but a negative one is valid and acts upwards. Only its size is
        // compared with 10000.
        if (v == 0) return fw::Inp_NG(j, v);
        if (!ask(std::fabs(v) > 10000)) return;
    } else if (j == 2) {
        // Position 0, the left end, is allowed. One beyond the beam is put to the user here and
        // not refused outright.
        if (v < 0) return fw::Inp_NG(j, v);
        if (!ask(v > L)) return;
        // Kept for the range check below: a start of 1000 with a range of 500 ends at 1500, which
        // on a beam of 1400 raises the question.
        w.eStart = v;
    } else {
        if (v <= 0) return fw::Inp_NG(j, v);
        if (!ask(!fw::typedAtMost(static_cast<double>(w.eStart) + v, L))) return;
    }
    for (int k = 1; k <= fw::nInp_E; ++k) {
        if (trim(twinTextOf(w, names::txtInp_E, k)).empty()) {
            focus(w, names::txtInp_E, k);
            return;
        }
    }
    auto field = [&](int k) { return fw::CSng(fw::Val(twinTextOf(w, names::txtInp_E, k))); };
    // For kinds with two fields a 0 is passed as the range, since the hidden third box may still
    // hold text. A false result means the list is full, and the entry stays in its boxes.
    if (!appendLoad(w.loadTyp, field(1), field(2), fw::nInp_E >= 3 ? field(3) : 0)) {
        twinMessage("負荷は " + fw::NumText(kMaxLoads) + " 個までです\r\r不要な負荷を削除して下さい",
                title(w, "Sub Input_Load"));
        return;
    }
    // Clears all three boxes, the hidden one included, so the next load starts empty whatever its
    // kind.
    for (int k = 1; k <= 3; ++k) twinSetText(w, names::txtInp_E, k, "");
    twinCalc(w);
}

void deleteClicked(Window& w, int i) {
    pm::Control* o = ctl(w, names::optCut, i);
    // An index beyond the list is ignored, as it has no load to delete.
    if (!o || !o->value() || i > fw::Ei_MAX) return;
    // List_Load returns early on an empty list and would leave the old table, the heading and the
    // first option on view, so they are removed here when the last load goes.
    if (fw::Ei_MAX == 1) {
        w.page.cls();
        for (const char* n : {"cmdCalc", "lblCut"}) twinShow(w, n, false);
        twinShow(w, names::optCut, false, 1);
        o->setValue(0);
    }
    // Blanks the last printed row while Ei_MAX still points to it; the rows below the deleted one
    // move up, and nothing else would clear the vacated end.
    for (int j = 0; j <= 3; ++j) {
        fw::O_(fw::Ei_MAX, j) = 0;
        fw::O_Txt(fw::Ei_MAX, j) = "";
    }
    deleteLoad(i);
    if (w.twin.cantilever) {
        List_Load(w);
    } else {
        Input_Load(w);
        unsetOptions(w, names::optCut, std::min(fw::Ei_MAX + 2, kDeleteButtons));
    }
    // Recalculates if loads remain after an earlier calculation, and leads back to the load entry
    // if none are left.
    Next_Input(w);
}

void presetClicked(Window& w, int k) {
    pm::Control* o = ctl(w, "optTest", k);
    if (!o || !o->value()) return;
    BeamInput in = readInput(w);
    applyPreset(w.twin, k, in);
    // Unmarked before the calculation, so the same test load can be picked again later.
    unsetOptions(w, "optTest", w.twin.presets);
    twinCalc(w);
}

// A fixed sketch in page millimetres that explains the names of the lengths; it does not follow
// the values typed.
void Beam_Sketch(Window& w) {
    if (w.twin.cantilever) {
        drawing::Gi(1.9002f, 15, 130, 75, 130);
        drawing::Gs(52.0961f, 15, 130, 180, 2, 10, 0);
        drawing::gSunpo(1.0001f, 15, 130, 75, 130, 130, -1.5f, "U45", -1);
        drawing::gSunpo(1.0001f, 15, 130, 45, 130, 130, 1, "X", -1);
        return;
    }
    drawing::Gi(1.9002f, 15, 120, 75, 120);
    drawing::gArrow_Bold(2.0001f, 30, 120, 90, 2);
    drawing::gArrow_Bold(2.0001f, 65, 120, 90, 2);
    drawing::gSunpo(1.0001f, 15, 120, 30, 120, 120, -1.5f, "U12", -1);
    drawing::gSunpo(1.0001f, 30, 120, 65, 120, 120, -1.5f, "U24", -1);
    drawing::gSunpo(1.0001f, 65, 120, 75, 120, 120, -1.5f, "U45", -1);
    drawing::gSunpo(1.0001f, 15, 120, 45, 120, 120, 1, "X", -1);
}

// Returns the window and the shared counters to the state before any input. The sketch comes after
// both page wipes, this one and the one in Clr_Fuka_List, or it would be erased.
void Clr_Input(Window& w) {
    w.page.cls();
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    Clr_Fuka_List(w);
    if (!w.twin.cantilever) twinShow(w, "fraFuka", false);
    for (int i = 1; i <= fw::nInp; ++i) {
        twinSetText(w, names::txtInp, i, "");
        if (pm::Control* c = ctl(w, names::txmInp, i)) c->setForeColor(fw::Color_N(9));
    }
    for (int j = 1; j <= 3; ++j) {
        twinSetText(w, names::txtInp_E, j, "");
        if (pm::Control* c = ctl(w, names::txmInp_E, j)) c->setForeColor(fw::Color_N(9));
    }
    for (const char* n : {"fraInp_E", "fraTyp_Fuka"})
        if (pm::Control* c = ctl(w, n)) c->setForeColor(fw::Color_N(9));
    // Clears the stored loads as well as their count, up to the full capacity of the list.
    for (int i = 1; i <= kMaxLoads; ++i)
        for (int j = 0; j <= 3; ++j) fw::E_(i, j) = 0;
    Beam_Sketch(w);
    unsetOptions(w, "optTyp_Fuka", 3);
    focus(w, names::txtInp, 1);
}

void chosenXKey(Window& w, int& key) {
    if (key != pm::kKeyEnter) return;
    const BeamInput in = readInput(w);
    const float X = fw::CSng(fw::Val(twinTextOf(w, "txtX")));
    const float L = beamLength(w.twin, in);
    // The cantilever excludes X = 0, while the other twin accepts it. The right end X = L is valid
    // for both.
    const bool outside = w.twin.cantilever ? (X <= 0 || X > L) : (X < 0 || X > L);
    if (outside) {
        twinMessage("Xの位置が不適当", title(w, "txtX_KeyPress"));
        return;
    }
    // Runs the whole calculation again so that the table and the diagrams are redrawn with X
    // marked. txtX keeps its text, which is where the drawing finds X.
    twinCalc(w);
    if (fw::Ri_MAX == 0) return;  // refused: no values at X either
    // Has to follow twinCalc: drawing the loads solves at their positions and overwrites index 0
    // of the beam_g arrays.
    solveAt(w.twin, in, X);
    auto res = [&](int i, double v) { twinSetText(w, "txtRes", i, fw::Str_Keta8(v)); };
    res(1, fw::Pround_Sig(beam_g::Shear_(0, 0), 3));
    res(2, fw::Pround_Sig(beam_g::Moment_(0, 0), 3));
    // Rounded to 3 significant digits and then to 2 decimals, so 1.2345 shows as 1.23 but 0.01234
    // only as 0.01. The slope below keeps 4 decimals.
    res(3, fw::Pround(fw::Pround_Sig(beam_g::Defl_(0, 0), 3), 2));
    res(4, fw::Pround(fw::Pround_Sig(beam_g::Slope_(0, 0), 3), 4));
    // No unit factor is needed: kgf*m is 1000 kgf*mm and cm^3 is 1000 mm^3, so they cancel to
    // kgf/mm^2. A moment of 500 with Zx = 100 gives 5.
    res(5, fw::Pround_Sig(std::fabs(beam_g::Moment_(0, 0)) / in.Zx, 3));
    // Page position of X, the origin being back at 0: with L = 2000 and X = 500 it is 115 + 20 =
    // 135.
    const float px = 115 + 80 / L * X;
    // Lower and upper ends of a vertical mark in each of the three diagrams, from deflection at
    // the top to slope at the bottom. The first set is for the cantilever.
    const float marks[2][3][2] = {{{68, 84}, {33, 47}, {13, 27}}, {{62, 84}, {31, 46}, {10, 25}}};
    for (const auto& m : marks[w.twin.cantilever ? 0 : 1]) drawing::Gi(1.0901f, px, m[0], px, m[1]);
}

void menuClicked(Window& w, int n) {
    for (int i = 5; i <= 9; ++i) twinShow(w, names::lblSousa, false, i);
    switch (n) {
        case 0:
            fw::toggleGuidance();
            if (fw::AN_Mode == 0) twinSetText(w, names::lblSousa, 3, "");
            break;
        case 1: fw::backToMainForm(w.page); break;
        case 2: Clr_Input(w); break;
        case 3:
            Clr_Input(w);
            // Defaults are written after Clr_Input, which would otherwise empty the rows again.
            // The frame of test loads, hidden by the same call, is then brought back.
            fw::writeDefaults(w.page, fw::nInp);
            if (pm::Control* c = ctl(w, names::txtInp, 1)) c->setBackColor(fw::Color_N(0));
            twinShow(w, "fraFuka", true);
            twinShow(w, "cmdZAI", true);
            twinSousa(w, "Sample");
            break;
        case 4:
            // Hidden during printing so that the buttons do not appear on the paper.
            for (const char* c : {"fraFuka", "cmdFuka", "cmdAdd", "cmdZAI"}) twinShow(w, c, false);
            fw::Printer_Print();
            for (const char* c : {"fraFuka", "cmdFuka", "cmdAdd", "cmdZAI"}) twinShow(w, c, true);
            break;
        case 5: fw::endProgram(); break;
        default: break;
    }
}

// The loads stay in memory while the picker is open, so the hint tells the user to press calculate
// if nothing else has changed.
void openPickerFrom(Window& w) {
    Clr_Fuka_List(w);
    twinSetText(w, names::lblSousa, 1, "数値の変更がなければ 計算 をｸﾘｯｸして下さい");
    twinShow(w, names::lblSousa, true, 1);
    openPicker(w.page);
}

// ---- the design ----

Window* form4Ptr() { return &form4(); }
Window* form5Ptr() { return &form5(); }

fw::GuideTable guideOf(const MultiLoadTwin& twin) {
    const bool form5 = !twin.cantilever;
    // A pointer to the accessor is stored instead of a window. guideOf runs while the window's
    // static is being initialised, and calling form4() or form5() at that point would re-enter the
    // initialisation.
    Window* (*self)() = form5 ? &form5Ptr : &form4Ptr;
    auto mouse = [](const std::string& what) {
        return "ﾏｳｽの矢印を " + what + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
    };
    fw::GuideTable t;
    t.title = "Private Sub Sousa";
    t.entries.push_back(
        {.key = "txtInp", .prefix = true, .lines = [self, form5](const std::string& key, fw::GuideLines& g) {
             // The row number follows the six letters of the key, so "txtInp3" gives 3. At most
             // two digits are read.
             const int n = static_cast<int>(fw::Val(key.substr(6, 2)));
             g(1) = trim(twinTextOf(*self(), names::txmInp, n)) + " を 入力して下さい";
             // Tests that the row exists in the flag array before reading it, and mentions the
             // default only where one applies.
             if (fw::Inp_Def_Flag.contains(n) && fw::Inp_Def_Flag(n) == -1)
                 g(3) =
                     "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumTextSigned(fw::Inp_Def(n)) + " が 入力 されます";
             // Row 6 exists only on the twin with two supports and is its modulus.
             if (form5 && n == 6) g(2) = "弾性係数  軟鋼 : 21000　  ｱﾙﾐ : 7000";
         }});
    t.entries.push_back({.key = "Inp_E", .prefix = true, .lines = [self](const std::string& key, fw::GuideLines& g) {
                             // The field number follows the five letters of "Inp_E". The keys
                             // "Input_Inp_E" and "End_Inp_E" begin differently, so this prefix
                             // does not catch them.
                             const int n = static_cast<int>(fw::Val(key.substr(5, 2)));
                             g(1) = twinTextOf(*self(), names::txmInp_E, n) + " を 入力して下さい";
                             if (n == 1 && fw::Ei_MAX > 0) g(2) = "変更 がなければ 計算 を ｸﾘｯｸして下さい";
                         }});
    t.entries.push_back({.key = "End_Inp_E", .lines = [self](const std::string&, fw::GuideLines& g) {
                             g(1) = twinTextOf(*self(), names::txmInp_E, 1) + " を 入力して下さい";
                             g(2) = "変更,削除,追加 がなければ 計算 を ｸﾘｯｸして下さい";
                         }});
    t.entries.push_back({.key = "Result",
                         .lines = fw::fixedLines({"指定位置 X における数値を求める時は 指定 X の数値をｲﾝﾌﾟｯﾄして下さい",
                                                  "", "", "市販形鋼を使用する時は 材料表 を ｸﾘｯｸ"})});
    t.entries.push_back({.key = "Sample",
                         .focusToEsc = true,
                         .lines = fw::fixedLines({"ﾃｽﾄ 負荷 を 指定して下さい", "", mouse("ﾃｽﾄ 負荷")})});
    t.entries.push_back({.key = "Input_Inp_E",
                         .focusToEsc = true,
                         .lines = fw::fixedLines({"負荷 を 指定して下さい", "", mouse("負荷")})});
    return t;
}

std::string caption(const MultiLoadTwin& t) {
    return fw::Pro_Date + "  " + fw::Author_Lbl + "     " + fw::Pro_Name + "     " + t.form + std::string(20, ' ') +
           "( 重力 単位 )";
}

void addBox(pm::Page& p, ControlKind kind, std::string_view name, int index, const std::string& text, double left,
            double top, double width, double height = 5.5) {
    auto& c = p.add(kind, std::string(name), index);
    c.setText(text);
    c.move(left, top, width, height);
}

// One input row as designed. The order of the rows must match the row numbers in the twin table,
// and the array must hold at least as many entries as its rows count.
struct RowDesign {
    const char *caption, *unit, *text;
};

// clang-format off
constexpr RowDesign kForm4Rows[] = {
    {" U45 (全長)", "mm", "    1000"}, {" Ix", "cm^4", "     200"}, {" Zx", "cm^3", "     100"},
    {" ﾔﾝｸﾞ率", "kgf/mm^2", "   21000"}};
constexpr RowDesign kForm5Rows[] = {
    {" U12", "mm", "     600"}, {" U24", "mm", "    1000"}, {" U45", "mm", "     400"},
    {" Ix", "cm^4", "     200"}, {" Zx", "cm^3", "     100"}, {" 弾性係数", "kgf/mm^2", "   21000"}};
// clang-format on

void designTwin(Window& w, pm::Page& p) {
    // Creates the controls first and then attaches the handlers. The handlers keep a plain pointer
    // to the window, which is valid because the windows are statics.
    const MultiLoadTwin& t = w.twin;
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    fw::addFrameworkControls(p, {.guidesVisible = false});

    const RowDesign* rows = t.cantilever ? kForm4Rows : kForm5Rows;
    // The input rows and the test loads stand above the result tables (their
    // title at y 48 or 55); the values at X take the place of the load
    // frames on the right, which a calculation hides.
    constexpr double kRowTop = 10, kRowPitch = 5;
    // The value boxes hold an 8-digit value in E notation.
    // The units end at 78, before the test loads' frame.
    const double valueWidth = std::ceil(fw::keta8BoxWidth(9.75)), unitLeft = 37 + valueWidth, unitWidth = 78 - unitLeft;
    addBox(p, ControlKind::TextBox, names::txmInp, 0, "項目", 15, kRowTop, 22, kRowPitch);
    addBox(p, ControlKind::TextBox, names::txtInp, 0, "数値", 37, kRowTop, valueWidth, kRowPitch);
    addBox(p, ControlKind::TextBox, names::txdInp, 0, "単位", unitLeft, kRowTop, unitWidth, kRowPitch);
    for (int i = 1; i <= t.rows; ++i) {
        const double top = kRowTop + kRowPitch * i;
        addBox(p, ControlKind::TextBox, names::txmInp, i, rows[i - 1].caption, 15, top, 22, kRowPitch);
        addBox(p, ControlKind::TextBox, names::txtInp, i, rows[i - 1].text, 37, top, valueWidth, kRowPitch);
        addBox(p, ControlKind::TextBox, names::txdInp, i, rows[i - 1].unit, unitLeft, top, unitWidth, kRowPitch);
    }

    addBox(p, ControlKind::Frame, "fraTyp_Fuka", -1, "負荷", t.fraTypLeft, t.fraTypTop, 75, 14);
    static const char* const kKinds[] = {"集中荷重", "分布荷重", "ﾓ-ﾒﾝﾄ荷重"};
    for (int k = 1; k <= 3; ++k) {
        // Positions here count from the corner of the frame that the next line makes the
        // container, not from the page.
        addBox(p, ControlKind::OptionButton, "optTyp_Fuka", k, kKinds[k - 1], 2 + 24 * (k - 1), 6, 22);
        p.find("optTyp_Fuka", k)->setContainer("fraTyp_Fuka");
    }
    addBox(p, ControlKind::Frame, names::fraInp_E, -1, "負荷 ", t.fraInpLeft, t.fraInpTop, 75, 26);
    static const char* const kFieldTexts[] = {"1000", "1000", "500"};
    for (int j = 1; j <= 3; ++j) {
        const double top = 5 + 6.5 * (j - 1);
        addBox(p, ControlKind::TextBox, names::txmInp_E, j, "", 2, top, 28);
        addBox(p, ControlKind::TextBox, names::txtInp_E, j, kFieldTexts[j - 1], 30, top, 22);
        addBox(p, ControlKind::TextBox, "txdInp_E", j, "", 52, top, 18);
        for (const char* n : {"txmInp_E", "txtInp_E", "txdInp_E"}) p.find(n, j)->setContainer(names::fraInp_E);
    }

    // The frame grows with the number of test loads: three give a height of 20, with options at
    // 4.5, 9.5 and 14.5.
    addBox(p, ControlKind::Frame, "fraFuka", -1, "ﾃｽﾄ 負荷", 80, 8, 31, 5 + 5 * t.presets);
    for (int k = 1; k <= t.presets; ++k) {
        addBox(p, ControlKind::OptionButton, "optTest", k, presetCaption(t, k), 1, 4.5 + 5 * (k - 1), 29, 5);
        p.find("optTest", k)->setContainer("fraFuka");
    }
    addBox(p, ControlKind::CommandButton, "cmdFuka", -1, "負荷 変更", 113, 58, 20, 7);
    addBox(p, ControlKind::CommandButton, names::cmdAdd, -1, "負荷 追加", 135, 58, 20, 7);
    addBox(p, ControlKind::CommandButton, "cmdZAI", -1, "材料表", 157, 58, 20, 7);
    addBox(p, ControlKind::CommandButton, names::cmdCalc, -1, "計算", 179, 58, 20, 7);
    // Above the first delete option.
    addBox(p, ControlKind::Label, names::lblCut, -1, "削除", kCutLeft, kCutTop, kCutWidth, 4);
    // All options start at the same place; List_Load moves each one to its row when that row is
    // printed.
    for (int i = 1; i <= kDeleteButtons; ++i) addBox(p, ControlKind::OptionButton, names::optCut, i, "", 110, 80, 4, 4);
    value_pages::addPageControls(p, kLoadPagesLeft, kLoadPagesTop);

    // The values take 24 mm (a slope such as "      -0.0089"), the units 16.
    addBox(p, ControlKind::TextBox, "txmX", -1, "指定 X", 113, 45, 25);
    addBox(p, ControlKind::TextBox, "txtX", -1, "", 138, 45, 24);
    addBox(p, ControlKind::TextBox, "txdX", -1, "mm", 162, 45, 16);
    static const char* const kRes[][2] = {{"項目", "単位"},  {" せん断力", "kgf"}, {" 曲げﾓ-ﾒﾝﾄ", "kgf*m"},
                                          {" たわみ", "mm"}, {" 傾斜角", "rad"},   {" 応力", "kgf/mm^2"}};
    for (int i = 0; i <= kResultRows; ++i) {
        const double top = 8 + 5.5 * i;
        addBox(p, ControlKind::TextBox, "txmRes", i, kRes[i][0], 113, top, 25);
        addBox(p, ControlKind::TextBox, "txtRes", i, i == 0 ? "数値" : "", 138, top, 24);
        addBox(p, ControlKind::TextBox, "txdRes", i, kRes[i][1], 162, top, 16);
    }
    fw::addHintTimer(p, 100, t.cantilever);

    static const char* const kMenu[] = {".", "     <--- 戻る", "     再入力", "     Sample", "     印刷", "     終了"};
    fw::addMenu(p, menuName(w), kMenu);
    for (pm::Control* c : p.array(names::lblCut)) c->setVisible(false);

    Window* self = &w;
    // Runs when the window opens. The defaults have to be taken from the designed texts before
    // Clr_Input at the end empties the boxes.
    p.on(pm::Event::Load, "", [self](int) {
        Window& w = *self;
        fw::PubObj = &w.page;
        w.page.show();
        fw::rowsWithDefaults(w.twin.rows);
        fw::nInp_E = 3;
        w.page.setCaption(caption(w.twin));
        // The texts from the design become the base values that loadKey multiplies for each
        // further load.
        for (int j = 1; j <= 3; ++j) fw::Inp_E_Def(j) = fw::CSng(fw::Val(twinTextOf(w, names::txtInp_E, j)));
        fw::Form_Ini();
        // The further guidance lines stand 1 mm higher than usual, clear of
        // the result table at the top right (from y 8).
        for (int i = 4; i <= 6; ++i)
            if (pm::Control* l = ctl(w, names::lblSousa, i)) l->move(126, 5);
        if (!w.twin.cantilever) fw::Sousa_Hide_7();
        Clr_Input(w);
    });
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    fw::wireInputRows(p, {.sousa = [self](const std::string& key) { twinSousa(*self, key); }});
    p.onKey(names::txtInp, [self](int i, int& key) { inputKey(*self, i, key); });
    p.on(pm::Event::GotFocus, names::txtInp_E, [self](int j) {
        twinSousa(*self, "Inp_E" + fw::NumTextSigned(j));
        fw::Inp_E_GotFocus(j);
    });
    p.on(pm::Event::LostFocus, names::txtInp_E, [](int j) { fw::Inp_E_LostFocus(j); });
    p.onKey(names::txtInp_E, [self](int j, int& key) { loadKey(*self, j, key); });
    p.on(pm::Event::Click, "optTyp_Fuka", [self](int k) { chooseKind(*self, k); });
    // Keeps the existing loads and opens the entry for one more.
    p.on(pm::Event::Click, names::cmdAdd, [self](int) {
        twinRes_Hide(*self);
        Input_Load(*self);
    });
    p.on(pm::Event::Click, "cmdFuka", [self](int) {
        // Setting the count to 0 drops the whole list, so Next_Input then leads to entering the
        // loads from the start.
        fw::Ei_MAX = 0;
        twinRes_Hide(*self);
        unsetOptions(*self, "optTyp_Fuka", 3);
        Next_Input(*self);
    });
    p.on(pm::Event::Click, names::optCut, [self](int i) { deleteClicked(*self, i); });
    p.on(pm::Event::Click, "optPrint", [self](int option) {
        const pm::Control* o = ctl(*self, "optPrint", option);
        // Turns the page only for an option that is set, not when one is being cleared.
        if (o && o->value() != 0) turnLoadPage(*self, option);
    });
    p.on(pm::Event::Click, "optTest", [self](int k) { presetClicked(*self, k); });
    p.on(pm::Event::Click, "cmdZAI", [self](int) { openPickerFrom(*self); });
    p.on(pm::Event::Click, names::cmdCalc, [self](int) { twinCalc(*self); });
    p.on(pm::Event::Click, menuName(w), [self](int n) { menuClicked(*self, n); });
    p.on(pm::Event::GotFocus, "txtX", [self](int) {
        if (pm::Control* c = ctl(*self, "txtX")) c->setBackColor(fw::Color_N(4));
    });
    p.onKey("txtX", [self](int, int& key) { chosenXKey(*self, key); });
    p.on(pm::Event::Close, "", [self](int) { fw::backToMainForm(self->page); });
}

Window& form4() {
    // Built on first use, so nothing depends on the order in which statics are initialised. The
    // values follow the member order of Window; loadPages comes last and takes its own default.
    static Window w{kForm4Twin, Form4, 0, 0, {}, 0, guideOf(kForm4Twin)};
    return w;
}
Window& form5() {
    static Window w{kForm5Twin, Form5, 0, 0, {}, 0, guideOf(kForm5Twin)};
    return w;
}

// Resets only what belongs to the windows themselves; the shared loads and results are cleared by
// Clr_Input when a window loads.
void resetWindows() {
    for (Window* w : {&form4(), &form5()}) {
        w->loadTyp = 0;
        w->eStart = 0;
        w->extremes = {};
    }
}
RESETS_ENTRY("flexure_case_workbench multi-load windows", resets::Layer::Programs, &resetWindows);

}  // namespace

// The builder asks form4() for the window, which in turn refers to this page, so each page and its
// state stay paired.
pm::Page Form4("Form4", [](pm::Page& p) { designTwin(form4(), p); });
pm::Page Form5("Form5", [](pm::Page& p) { designTwin(form5(), p); });

void openMultiLoad(int variant) {
    // Variant 25 opens the cantilever, and any other value opens the beam on two supports.
    pm::Page& page = variant == 25 ? Form4 : Form5;
    fw::PubObj = &page;
    page.show();
}

}  // namespace flexure_case_workbench
