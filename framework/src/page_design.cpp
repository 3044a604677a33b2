/*
 * Adds the controls that pages have in common and lays them out: hidden helper labels, the focus
 * sink, option columns, input tables, a label grid, a reference box and menus. The add routines
 * create controls on the page they are given, under shared names plus an index, and many start
 * hidden. The routines that show input rows or lay out the label grid work on controls that must
 * already exist, look them up by the same name and index, and skip those they do not find.
 */
#include "fw/page_design.h"

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/state.h"
#include "pm/text_metrics.h"

namespace fw {
namespace {

using pm::ControlKind;

constexpr double kGuideLeft = 15, kGuideTop = 1;
// The focus sink sits on the right frame line, where nobody sees it.
constexpr double kEscLeft = 204.259, kEscTop = 1, kEscSide = 0.5;
constexpr double kFocusLabelLeft = 190, kFocusLabelTop = 1;
constexpr double kMeasureFontSize = 10;
constexpr int kLabelGridRows = 30;
constexpr double kLabelGridRowStep = 4.233;
constexpr double kReferenceBoxHeight = 10, kReferenceTextLeft = 2, kReferenceTextTop = 4;

// Returns the new label so that the caller can go on to move it or set its font in the same
// statement. Without the transparent flag the control's own default is left alone.
pm::Control& addHiddenLabel(pm::Page& page, ControlName name, const char* caption, bool transparent) {
    auto& l = page.add(ControlKind::Label, name);
    l.setText(caption);
    l.setAutoSize(true);
    if (transparent) l.setTransparent(true);
    l.setVisible(false);
    return l;
}

}  // namespace

// Room for 13 cells of half an em each, plus 6 pixels at 96 to the inch, which is 1.5875 mm. With
// an em of 4 mm that gives 26 + 1.5875 = 27.5875 mm.
double keta8BoxWidth(double pointSize) {
    constexpr int kLongestCells = 13;
    constexpr double kBordersAndMargins = 6 * 25.4 / 96;  // 3 px a side
    return kLongestCells * pm::emMillimetres(pointSize) / 2 + kBordersAndMargins;
}

void addFrameworkControls(pm::Page& page, const FrameworkControls& options) {
    for (int i = 0; i < kGuideLabels; ++i) {
        auto& l = page.add(ControlKind::Label, names::lblSousa, i);
        const auto at = static_cast<std::size_t>(i);
        // A caption list shorter than kGuideLabels leaves the remaining labels without a text from
        // here; captions past that count are ignored.
        if (at < options.guideCaptions.size()) l.setText(options.guideCaptions[at]);
        l.setAutoSize(true);
        l.setTransparent(true);
        l.move(kGuideLeft, kGuideTop);
        if (!options.guidesVisible) l.setVisible(false);
    }
    addHiddenLabel(page, names::lblAN, "●", options.transparentLabels);
    if (options.focusLabel)
        addHiddenLabel(page, names::lblSetFocus, "txtEsc-->", options.transparentLabels)
            .move(kFocusLabelLeft, kFocusLabelTop);
    addHiddenLabel(page, names::lblMOJIwidth, "", options.transparentLabels).setFontSize(kMeasureFontSize);
    auto& esc = page.add(ControlKind::TextBox, names::txtEsc);
    // White text and no border keep the box from showing on a white page such as designMainWindow
    // sets up.
    esc.setForeColor(pm::kWhite);
    esc.setBorderless(true);
    esc.move(kEscLeft, kEscTop, kEscSide, kEscSide);
    page.add(ControlKind::Line, names::Line0);
    page.add(ControlKind::Line, names::Line1);
}

void designMainWindow(pm::Page& page, const FrameworkControls& options) {
    page.setMaximised(true);
    page.setBackColor(pm::kWhite);
    page.setCaption("Form1");
    addFrameworkControls(page, options);
}

// Options are numbered from 1, so top is where a row 0 would be: with top 10 and pitch 4 the first
// option sits at 14. The options stay hidden until other code shows them.
void addRowOptions(pm::Page& page, const std::string& name, int count, double left, double top, double pitch) {
    for (int i = 1; i <= count; ++i) {
        auto& option = page.add(ControlKind::OptionButton, name, i);
        option.move(left, top + pitch * i, 4, 3.5);
        option.setVisible(false);
    }
}

void addUseColumn(pm::Page& page, int count, double left, double top, double pitch) {
    auto& use = page.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    addRowOptions(page, names::optUse, count, left, top, pitch);
}

// Both option columns use the fixed row step of 4, so the two options of a row line up: with top
// 10, row 3 is at 22 in both. The heading over the cut column takes the place of row 0. The other
// heading gets its text here but no position.
void addCutUseColumn(pm::Page& page, int count, double useLeft, double cutLeft, double top) {
    auto& cut = page.add(ControlKind::Label, names::lblCut);
    cut.setText("削除");
    cut.setAutoSize(true);
    cut.setTransparent(true);
    cut.setFontSize(8);
    cut.move(cutLeft - 3, top);
    cut.setVisible(false);
    for (int i = 1; i <= count; ++i) {
        auto& o = page.add(ControlKind::OptionButton, names::optCut, i);
        o.move(cutLeft, top + 4 * i, 4, 3.5);
        o.setVisible(false);
        auto& use = page.add(ControlKind::OptionButton, names::optUse, i);
        use.move(useLeft, top + 4 * i, 4, 3.5);
        use.setVisible(false);
    }
    auto& use = page.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
}

// Row 0 is the heading. A row is three text boxes, caption, value and unit, that share the row
// number as index, which is what setInputRowsVisible relies on to switch whole rows.
void addInputTable(pm::Page& page, std::span<const InputTableRow> rows, const InputTableLayout& layout) {
    // Zero or less in the layout means the figure is derived. Height falls back to the pitch, so
    // the rows touch, and the columns follow one another: left 20, caption width 30 and value
    // width 15 put the values at 50 and the units at 65. A given valueLeft also shifts a derived
    // unitLeft.
    const double height = layout.height > 0 ? layout.height : layout.pitch;
    const double valueLeft = layout.valueLeft > 0 ? layout.valueLeft : layout.left + layout.captionWidth;
    const double unitLeft = layout.unitLeft > 0 ? layout.unitLeft : valueLeft + layout.valueWidth;
    int i = 0;
    for (const InputTableRow& r : rows) {
        const bool heading = i == 0;
        const bool centred = heading && layout.centredHeading;
        const bool centredValue = centred || (heading && layout.centredHeadingValue);
        const auto row = static_cast<std::size_t>(i);
        // The list of tops may be shorter than the table. With two tops given, row 2 falls back to
        // top + 2 * pitch, measured from the layout's top and not from the last listed row.
        const double top = row < layout.tops.size() ? layout.tops[row] : layout.top + layout.pitch * i;
        auto& caption = page.add(ControlKind::TextBox, names::txmInp, i);
        caption.setText(std::string(r.caption));
        caption.move(layout.left, top, layout.captionWidth, height);
        if (centred) caption.setAlign(pm::TextAlign::Center);
        auto& value = page.add(ControlKind::TextBox, names::txtInp, i);
        value.setText(std::string(r.value));
        value.setAlign(centredValue ? pm::TextAlign::Center : pm::TextAlign::Right);
        value.move(valueLeft, top, layout.valueWidth, height);
        // Value boxes take their row number as tab index, starting at 1; the heading's box is
        // given none.
        if (!heading) value.setTabIndex(i);
        auto& unit = page.add(ControlKind::TextBox, names::txdInp, i);
        unit.setText(std::string(r.unit));
        unit.move(unitLeft, top, layout.unitWidth, height);
        if (centred || layout.centredUnits) unit.setAlign(pm::TextAlign::Center);
        ++i;
    }
}

// Both ends are included. Rows that do not exist are skipped, and first above last changes
// nothing.
void setInputRowsVisible(pm::Page& page, int first, int last, bool visible) {
    for (int i = first; i <= last; ++i)
        for (const auto& name : {names::txmInp, names::txtInp, names::txdInp})
            if (pm::Control* c = page.find(name, i)) c->setVisible(visible);
}

// Label 0 is the heading, and without it nothing is laid out. Labels from 1 on fill columns of 30,
// top to bottom.
void layOutLabelGrid(pm::Page& page, const LabelGrid& grid) {
    pm::Control* heading = page.find(names::lblOOF, 0);
    if (!heading) return;
    heading->setTop(kLabelGridTop);
    heading->setForeColor(Color_N(3));
    // The loop starts at 0, so the heading is emptied and shown as well; its top and colour set
    // above stay.
    for (int i = 0; i <= grid.lastLabel; ++i) {
        pm::Control* l = page.find(names::lblOOF, i);
        if (!l) continue;
        l->setTransparent(true);
        l->setText("");
        l->setVisible(true);
        // Labels 1 to 30 are column 0, 31 to 60 column 1: (31 - 1) / 30 = 1 and (60 - 1) / 30 = 1.
        // A column without a listed left keeps the position its labels have.
        const auto column = static_cast<std::size_t>(i <= kLabelGridRows ? 0 : (i - 1) / kLabelGridRows);
        if (column < grid.columnLefts.size()) l->setLeft(grid.columnLefts[column]);
    }
    for (int r = 1; r <= kLabelGridRows; ++r) {
        // The shared Y_Pub carries the row's top and is left at the value for row 30, however few
        // labels there are. The row shift does not move the heading.
        Y_Pub = CSng(kLabelGridTop + kLabelGridRowStep * r + grid.rowShift);
        // Steps across the columns of one row: row 2 holds labels 2, 32, 62 and so on.
        for (int i = r; i <= grid.lastLabel; i += kLabelGridRows)
            if (pm::Control* l = page.find(names::lblOOF, i)) l->setTop(Y_Pub);
    }
}

void addReferenceBox(pm::Page& page, double left, double top, double width) {
    auto& frame = page.add(ControlKind::Frame, names::fraRef);
    frame.setText("参考");
    frame.move(left, top, width, kReferenceBoxHeight);
    // Only the frame is hidden here; the label put into it is not hidden itself.
    frame.setVisible(false);
    auto& text = page.add(ControlKind::Label, names::lblRef);
    text.setAutoSize(true);
    text.setContainer(names::fraRef);
    text.move(kReferenceTextLeft, kReferenceTextTop);
}

// Entries share one name and are indexed from 0 in the order of the captions.
void addMenu(pm::Page& page, const std::string& name, std::span<const char* const> captions) {
    int index = 0;
    for (const char* caption : captions) page.add(ControlKind::Menu, name, index++).setText(caption);
}

}  // namespace fw
