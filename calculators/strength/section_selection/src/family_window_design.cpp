/*
 * Builds the page of a beam-check window from a FamilyCheckDesign, which supplies the length rows,
 * the editor's height, the default section values and the menu. designWindow runs the steps on one
 * page, and their order matters where a step looks up or contains controls that an earlier one
 * added: the load editor's controls are created before they are moved, and a frame before the
 * boxes put into it. Controls are later found again by name and index, so the indexes given here
 * are the ones the calculation, guide and menu code use.
 */
#include <algorithm>
#include <cmath>

#include "family_window_internal.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "pm/page.h"

namespace section_selection::family_window {
namespace {

using pm::ControlKind;

// The material frame and the specified-section frames share this left edge and width. The material
// frame ends at 78 + 52 = 130, so the section frames at 134 start 4 below it.
constexpr double kMaterialLeft = 3, kMaterialTop = 78, kMaterialWidth = 62;
constexpr double kSectionTop = 134;

// Caption, box and unit of a row share the one-based index i, the first row having index 1. The
// sketch and the calculation read txtInp by that index, so the order of lengthRows decides which
// length a box means.
void addLengthRows(pm::Page& p, const FamilyCheckDesign& d) {
    int i = 0;
    for (const LengthRow& r : d.lengthRows) {
        ++i;
        auto& caption = p.add(ControlKind::TextBox, names::txmInp, i);
        caption.setText(r.caption);
        caption.setBorderless(true);
        // A caption beside its box stops short of it.
        const bool besideBox = r.boxLeft > r.captionLeft && std::abs(r.boxTop - r.captionTop) < 4.5;
        // With the caption at 3 and its box at 20 in the same line, the width is min(22, 20 - 3 -
        // 1) = 16, which leaves a gap of 1. A caption above its box keeps the full 22.
        caption.move(r.captionLeft, r.captionTop, besideBox ? std::min(22.0, r.boxLeft - r.captionLeft - 1) : 22, 4.5);
        auto& box = p.add(ControlKind::TextBox, names::txtInp, i);
        box.setText(r.design);
        box.setAlign(pm::TextAlign::Right);
        box.move(r.boxLeft, r.boxTop, 16, 5);
        box.setTabIndex(i);
        if (r.unit) {
            auto& unit = p.add(ControlKind::TextBox, names::txdInp, i);
            unit.setText(r.unit);
            unit.setBorderless(true);
            unit.move(r.unitLeft, r.boxTop, 8, 5);
        }
    }
}

// The editor's frames at the window's height, the notes beside them.
void placeLoadEditor(pm::Page& p, const FamilyCheckDesign& d) {
    // The load list's page options under the material frame, clear of the result list.
    addLoadEditorControls(p, {.loadFrameLeft = 47, .pagesLeft = 3, .pagesTop = 133});
    // The editor's controls are moved only after addLoadEditorControls has added them; one that is
    // not found is skipped.
    if (pm::Control* kinds = p.find(names::fraTyp)) kinds->move(20, d.editorTop);
    if (pm::Control* loads = p.find(names::fraInp_E)) loads->move(47, d.editorTop);
    if (pm::Control* moment = p.find(names::lblRem, 1)) moment->move(26.5, d.editorTop + 20);
    // The position note under the load frame, clear of the sketch's
    // dimensions above the frames and of the material frame at the left.
    if (pm::Control* position = p.find(names::lblRem, 2)) position->move(66, d.editorTop + 17.5);
}

// The heading is put into fraZAI, so its left and top count from that frame and not from the page.
// The frame has to be on the page first.
void addHeading(pm::Page& p, const char* name, const char* text, double top) {
    auto& heading = p.add(ControlKind::TextBox, name);
    heading.setText(text);
    heading.setBorderless(true);
    heading.setForeColor(fw::Color_N(1));
    heading.setFontUnderline(true);
    heading.setContainer("fraZAI");
    heading.move(2, top, 20, 4.5);
}

// clang-format off
constexpr const char* kMaterialCaptions[kMaterials] = {
    "ﾌﾗｯﾄ ﾊﾞ-", "ｱﾝｸﾞﾙ", "ﾁｬﾝﾈﾙ", "軽溝形鋼", "H形鋼", "丸棒", "SGP", "Sch 80", "Sch 160", "角  ﾊﾟｲﾌﾟ",
    "矩形ﾊﾟｲﾌﾟ", "矩形断面", "丸棒", "丸ﾊﾟｲﾌﾟ", "I,Z 指定"};
// clang-format on

// Eleven families in two columns under "市販形鋼", four sections under
// "指定材料".
void addMaterialFrame(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraZAI");
    frame.setText("材料");
    frame.move(kMaterialLeft, kMaterialTop, kMaterialWidth, 52);
    addHeading(p, "Text1", "市販形鋼", 4);
    // The heading fits between the two groups: the last catalogue row ends at 9 + 3.8 * 5 + 3.6 =
    // 31.6, and the first specified option starts at 37.
    addHeading(p, "Text2", "指定材料", 32);
    for (int i = 1; i <= kMaterials; ++i) {
        auto& option = p.add(ControlKind::OptionButton, "optZAI", i);
        // The option's index is the material number held in I_Zai, counted from 1, while the
        // caption table counts from 0. Reordering the captions alone would put a name on another
        // material.
        option.setText(kMaterialCaptions[i - 1]);
        option.setContainer("fraZAI");
        option.setFontSize(9);
        if (i <= 11) {
            // Six options fill the left column and five the right. Option 8 gets row 7 % 6 = 1 and
            // column 7 / 6 = 1, so it stands at left 32, top 12.8.
            const int row = (i - 1) % 6, column = (i - 1) / 6;
            option.move(2 + 30 * column, 9 + 3.8 * row, 28, 3.6);
        } else {
            // Options 12 and 13 stand in the left column, 14 and 15 in the right. Option 15 gets
            // row 1 and column 1, so left 32, top 41.5.
            const int row = (i - 12) % 2, column = (i - 12) / 2;
            option.move(2 + 30 * column, 37 + 4.5 * row, 28, 3.6);
        }
    }
}

// Describes one frame of value boxes. The number of captions sets the number of boxes; units is
// read only when unitName is set and then needs an entry for each caption.
struct SectionFrame {
    const char* frame;
    const char* title;
    const char* captionName;
    const char* boxName;
    const char* unitName;  // null: no unit boxes
    std::vector<const char*> captions;
    std::vector<const char*> units;
    // True numbers the controls from 1; false gives index -1, a single control without a number.
    bool array;
};

// The defaults go to the boxes by position, so there must be at least as many as captions. The
// four section frames lie on the same spot and start hidden, which leaves room for one at a time.
void addSectionFrame(pm::Page& p, const SectionFrame& f, const std::vector<const char*>& defaults) {
    auto& frame = p.add(ControlKind::Frame, f.frame);
    frame.setText(f.title);
    frame.move(kMaterialLeft, kSectionTop, kMaterialWidth, 17);
    frame.setVisible(false);
    for (std::size_t k = 0; k < f.captions.size(); ++k) {
        const int index = f.array ? static_cast<int>(k) + 1 : -1;
        // Boxes stand 20 apart. The third starts at 42, and its unit runs from 54 to 62, exactly
        // the frame's width, so a fourth box would not fit.
        const double left = 2 + 20 * static_cast<double>(k);
        auto& caption = p.add(ControlKind::TextBox, f.captionName, index);
        caption.setText(f.captions[k]);
        caption.setBorderless(true);
        caption.setContainer(f.frame);
        caption.move(left, 4, 12, 4.5);
        auto& box = p.add(ControlKind::TextBox, f.boxName, index);
        box.setText(defaults[k]);
        box.setAlign(pm::TextAlign::Right);
        box.setContainer(f.frame);
        box.move(left, 9.5, 14, 5);
        if (f.unitName) {
            auto& unit = p.add(ControlKind::TextBox, f.unitName, index);
            unit.setText(f.units[k]);
            unit.setBorderless(true);
            unit.setContainer(f.frame);
            unit.move(left + 12, 4, 8, 4.5);
        }
    }
}

// The defaults are taken by fixed slot: 0 and 1 for the rectangle, 2 for the round bar, 3 and 4
// for the pipe, 5 to 7 for I,Z. The array must keep that order.
void addSectionFrames(pm::Page& p, const FamilyCheckDesign& d) {
    const auto& v = d.specifiedDefaults;
    addSectionFrame(p, {"fraKukei", "矩形断面", "txmFB", "txtFB", nullptr, {"T", "H"}, {}, true}, {v[0], v[1]});
    addSectionFrame(p, {"fraMaru", "丸棒", "txmMaru", "txtMaru", nullptr, {"D"}, {}, false}, {v[2]});
    addSectionFrame(p, {"fraPipe", "丸 ﾊﾟｲﾌﾟ", "txmPipe", "txtPipe", nullptr, {"Do", "T"}, {}, true}, {v[3], v[4]});
    addSectionFrame(
        p, {"fraIZ", "I,Z 指定", "txmIZ", "txtIZ", "txdIX", {"Ix", "Zx", "単重"}, {"cm^4", "cm^3", "kg/m"}, true},
        {v[5], v[6], v[7]});
}

// Buttons start hidden, and the calculation shows them when their step is reached. They are 7
// high, so the tops 95, 103 and 111 leave a gap of 1.
pm::Control& addButton(pm::Page& p, std::string_view name, const char* caption, double top) {
    auto& b = p.add(ControlKind::CommandButton, std::string(name));
    b.setText(caption);
    b.move(158, top, 46, 7);
    b.setVisible(false);
    return b;
}

void addResultControls(pm::Page& p) {
    addButton(p, names::cmdAdd, "負荷 追加", 95);
    addButton(p, "cmdForm2", "指定材での 応力と撓み 作図 ", 103);
    addButton(p, names::cmdCalc, "計算", 111);
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.setTransparent(true);
    use.setFontSize(8);
    use.move(72, 75);
    use.setVisible(false);
    // One option per possible result row, numbered from 1 to kOptionRows. Print_R moves the ones
    // it needs beside their printed rows and shows them.
    fw::addRowOptions(p, names::optUse, kOptionRows, 74, 75);
}

}  // namespace

void designWindow(pm::Page& p, const FamilyCheckDesign& d) {
    fw::designMainWindow(p);
    addLengthRows(p, d);
    placeLoadEditor(p, d);
    addMaterialFrame(p);
    addSectionFrames(p, d);
    addResultControls(p);
    fw::addReferenceBox(p, 120, 150, 60);
    fw::addHintTimer(p, 2000, true);
    fw::addMenu(p, names::mnu_Form1, d.menu);
}

}  // namespace section_selection::family_window
