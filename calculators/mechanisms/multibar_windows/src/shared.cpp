/*
 * Gives the multibar windows their common drawing, row entry, guidance and result listing. For a
 * figure, the points of all positions are first gathered into an extent, placeFigure then fixes
 * the placement, and only after that are the loops drawn. An entered row goes from text to number,
 * is written back in fitted form and judged, and then leads to the next empty row, to a
 * calculation or to the calculate button. The windows pass in their own routines, so nothing here
 * depends on a particular study.
 */
#include "multibar_windows/shared.h"

#include <array>
#include <cmath>

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "fw/control_names.h"
#include "fw/fitted_text.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/print_columns.h"
#include "fw/result_lister.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/window_handlers.h"
#include "svc/services.h"

namespace multibar_windows {
namespace {

namespace names = fw::names;
using multibar::Point;

void line(float code, Point a, Point b) { drawing::Gi(code, a.x, a.y, b.x, b.y); }

}  // namespace

void placeFigure(const drawing::ModelExtent& extent, const drawing::PageArea& area) {
    drawing::applyPlacement(drawing::fitFigure(extent, area, {.Ko = 10, .Xoo = 0, .Yoo = 0}));
}

// Adds the moving points only; the pivots C and D do not change with the position and are added
// once by the caller, as driveCombination does.
void addLastLoop(drawing::ModelExtent& extent, const multibar::Position& pos) {
    for (const Point& p : {pos.p5, pos.p6, pos.p7, pos.p8, pos.P}) extent.add(p.x, p.y);
}

void addPosition(drawing::ModelExtent& extent, const multibar::Position& pos) {
    for (const Point& p : {pos.p1, pos.p2, pos.p3, pos.p4}) extent.add(p.x, p.y);
    addLastLoop(extent, pos);
}

void drawPivot(Point p) { drawing::Gc(-1.0001f, p.x, p.y, 1 * drawing::Ko, 0, 360); }

void label(Point at, float code, float lengthKo, const std::string& text) {
    drawing::gLeader(code, at.x, at.y, lengthKo * drawing::Ko, text);
}

void labelLastLoop(const multibar::LastLoop& loop, const multibar::Position& pos) {
    label(loop.C, 3, 5, "C");
    label(loop.D, 1, 5, "D");
    label(pos.p5, 1, 5, "(5)");
    label(pos.p6, 2, 5, "(6)");
    label(pos.p7, 4, 5, "(7)");
    label(pos.p8, 260, 7, "(8)");
}

// The first position is set apart from the rest: it alone can carry labels, and its two lines from
// p5 are drawn with code 1.0092 instead of 1.0091.
void drawLastLoop(const multibar::LastLoop& loop, const multibar::Position& pos, bool first, bool labels) {
    drawPivot(loop.C);
    drawPivot(loop.D);
    line(1.9001f, loop.C, pos.p5);
    drawing::Gc(1.0001f, pos.p8.x, pos.p8.y, 0.5f * drawing::Ko, 0, 360);
    line(1.9001f, loop.D, pos.p7);
    line(1.0091f, pos.p6, pos.p7);
    line(1.0901f, pos.p7, pos.p8);
    if (first && labels) labelLastLoop(loop, pos);
    const float wide = first ? 1.0092f : 1.0091f;
    line(wide, pos.p5, pos.p6);
    line(wide, pos.p5, pos.P);
}

// Judges rows 1 to 5 only; other rows are accepted whatever they hold. Positive refuses zero and
// below, the other sign rule only zero. The size is then compared without its sign: below 1 or
// above the row's limit the user is asked. So 10000 in row 3 is accepted and 10001 is asked about,
// while -300 in row 1 passes as an Offset.
Verdict firstRowsCheck(int row, float v, RowSign sign) {
    if (row < 1 || row > 5) return Verdict::Accept;
    // NaN fails every comparison, so without this test it would pass the ones below and come out
    // as Accept.
    if (!std::isfinite(v)) return Verdict::Reject;
    if (sign == RowSign::Positive ? v <= 0 : v == 0) return Verdict::Reject;
    const float m = std::fabs(v);
    const float high = row <= 2 ? 1000.0f : row == 3 ? 10000.0f : 100.0f;
    return m < 1 || m > high ? Verdict::Ask : Verdict::Accept;
}

std::string studyRowText(float v) {
    // Only values strictly between 0 and 1 take this form, 0.7 giving " 0.7"; zero, negatives and
    // values from 1 up use the Str_Keta8 text.
    if (v > 0 && v < 1) return " " + fw::ZeroBeforePoint(fw::NumText(v));
    return " " + fw::Str_Keta8(v);
}

void setBox(pm::Page& window, const std::string& name, const std::string& text) {
    // A window without the named control is passed over silently, here and in show.
    if (pm::Control* b = window.find(name)) b->setText(text);
}

void show(pm::Page& window, const std::string& name, bool visible) {
    if (pm::Control* c = window.find(name)) c->setVisible(visible);
}

void rowEnter(pm::Page& window, int i, const RowEntry& entry) {
    pm::Control* b = window.find(names::txtInp, i);
    if (!b || i < 1 || i > entry.rows) return;
    fw::beginRowEntry(*b, i);
    float v = fw::CSng(fw::Val(b->text()));
    // A zero entry takes the row's default when the default flag is -1; otherwise it stays zero
    // and is judged as such.
    if (v == 0 && fw::Inp_Def_Flag(i) == -1) v = fw::Inp_Def(i);
    // Written back before the check, so the box already shows the number that a refusal or
    // question is about.
    fw::setFittedText(*b, entry.studyText ? studyRowText(v) : fw::Str_Keta8(v));
    switch (firstRowsCheck(i, v, entry.firstRows)) {
        case Verdict::Reject: fw::refuseAsTyped(i, v); return;
        case Verdict::Ask:
            if (!fw::confirmUnusual(i, v)) return;
            break;
        case Verdict::Accept: break;
    }
    // While a row is still empty the focus goes there and nothing else happens; the steps below
    // need all rows filled.
    if (fw::focusFirstEmptyRow(window, entry.rows)) return;
    // After an earlier run a changed row recalculates at once; before the first run the user is
    // shown the button instead.
    if (fw::nCALC > 0) {
        entry.calc();
        return;
    }
    entry.sousa("End_Inp");
    show(window, names::cmdCalc, true);
}

bool dimensionsMissing(pm::Page& window) {
    // Looks at rows 1 to 10 only, takes a value of 0 as missing, and stops at the first one, so
    // the message appears once.
    for (int i = 1; i <= 10; ++i)
        if (fw::rowValue(window, i) == 0) {
            svc::services().msgBox(kNoDimensions, svc::kOkOnly, "");
            return true;
        }
    return false;
}

fw::GuideTable guideTable(pm::Page& window, bool captionLine) {
    // Holds the window by reference, so the window must outlive the table; Sousa in the ratio
    // study keeps its table for the rest of the program.
    auto rowLines = [&window, captionLine](const std::string& key, fw::GuideLines& g) {
        const int i = fw::rowOfKey(key);
        if (captionLine) g(1) = fw::enterRowLine(window, i);
        fw::rowDefaultLine(i, g);
    };
    return {
        .entries =
            {
                {.key = "txtInp", .prefix = true, .lines = rowLines},
                {.key = "Calc", .focusToEsc = true, .lines = fw::fixedLines({"ｽﾃｯﾌﾟを指定して下さい"})},
                {.key = "End_Inp",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("数値の変更がなければ 計算") + " を ｸﾘｯｸして下さい"})},
                fw::toMenuGuide("End"),
            },
        .title = "Private Sub Sousa",
    };
}

fw::ReadMeTemplate readMePage(int page) {
    // Any page number but 2 gives an empty template.
    if (page != 2) return {};
    return {.extra = {{.x = 16, .y = 17, .text = "       Di   Do  B   R      Cr     Cor     IN/(YR)"}},
            .heading = "6300 デ－タ",
            .examples = {}};
}

void Read_Me(int page) { fw::Read_Me_Tmpl(readMePage(page)); }

fw::ResultListing templateListing(int showOptions) {
    // The bearing template's table with the multi-bar template's columns:
    // the computed value, the total, the price and the weight.
    static constexpr std::array<fw::PrintColumn, 6> kColumns{{
        {{"      "}, 0, 0},
        {{"      "}, -1, 23, .997f},
        {{"計算値", "SI単位"}, 4, 8, .989f},
        {{"合計", "SI単位"}, 4, 8, .989f},
        {{"価格", " k\\"}, 0, 8, .899f},
        {{"Kgw", ""}, 2, 8, .899f},
    }};
    fw::ResultListing listing = fw::bearingTemplateListing(kListX, kListY, showOptions);
    listing.columns = 5;
    // Six settings go with five columns because column 0 has a blank one of its own. They are
    // static, so they stay valid after the listing is returned.
    listing.columnSet = kColumns;
    listing.boxSpec = {.from = 1, .dividers = {0, 2, 4, fw::kRightEnd}};
    return listing;
}

bool Print_R(int showOptions) { return fw::Print_R(templateListing(showOptions)); }

void optUse_Click(pm::Page& window, int k) {
    // Kept from one click to the next, and common to all windows that use this handler.
    static int16_t adopted = 0;
    const fw::WindowRoutines routines{
        .sousa = [&window](const std::string& key) { fw::showGuide(guideTable(window, false), key); },
        .calc = [] {},
        .lister = [](int showOptions, int) { Print_R(showOptions); },
    };
    fw::optUse_Click(window, k, adopted, routines);
}

void addTemplateControls(pm::Page& page) {
    auto& draw = page.add(pm::ControlKind::CommandButton, names::cmdDraw);
    draw.setText("作図");
    draw.setVisible(false);
    auto& use = page.add(pm::ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    // The options stand 6 to the left of the listing and start at its height, so that they line up
    // with its rows.
    fw::addRowOptions(page, names::optUse, 50, kListX - 6, kListY);
    fw::addReferenceBox(page, 94, 1, 60);
    fw::addHintTimer(page, 2000, false);
}

}  // namespace multibar_windows
