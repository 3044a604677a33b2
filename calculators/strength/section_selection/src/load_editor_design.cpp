/*
 * Creates the controls the load editor works with: the kind options, three load fields, two notes,
 * the delete column and the paging controls. What differs between windows comes in through the
 * design argument, while the other sizes are fixed here. LoadEditor finds these controls by name
 * and index, so both must stay in step with it.
 */
#include "fw/page_design.h"
#include "pm/page.h"
#include "section_selection/load_editor.h"

namespace section_selection {
namespace {

using pm::ControlKind;

constexpr double kFrameTop = 77, kFrameHeight = 17;
constexpr double kKindLeft = 20, kKindWidth = 24;
constexpr double kLoadWidth = 64;
constexpr double kNotesTop = 95;

void addKindFrame(pm::Page& page, const LoadEditorDesign& design) {
    auto& frame = page.add(ControlKind::Frame, names::fraTyp);
    frame.setText("負荷 ﾀｲﾌﾟ");
    frame.move(kKindLeft, kFrameTop, kKindWidth, kFrameHeight);
    // The index k is also the kind number stored with a load, so the captions must come in the
    // order concentrated, distributed, moment. The third option ends at 3.5 + 8.6 + 4 = 16.1, just
    // inside the frame height of 17.
    for (int k = 1; k <= 3; ++k) {
        auto& option = page.add(ControlKind::OptionButton, names::optTyp, k);
        option.setText(design.kindCaptions[static_cast<std::size_t>(k - 1)]);
        option.setContainer(names::fraTyp);
        option.setFontSize(9);
        option.move(2, 3.5 + 4.3 * (k - 1), kKindWidth - 3, 4);
    }
}

// Three fields side by side, each caption above its box.
void addLoadFrame(pm::Page& page, const LoadEditorDesign& design) {
    auto& frame = page.add(ControlKind::Frame, names::fraInp_E);
    frame.setText("負荷");
    frame.move(design.loadFrameLeft, kFrameTop, kLoadWidth, kFrameHeight);
    static const char* const captions[] = {"負荷", "負荷位置", "負荷範囲"};
    for (int j = 1; j <= 3; ++j) {
        // The columns start at 2, 22.5 and 43, so the last caption ends at 63 in a frame 64 wide.
        const double left = 2 + 20.5 * (j - 1);
        auto& caption = page.add(ControlKind::TextBox, names::txmInp_E, j);
        caption.setText(captions[j - 1]);
        caption.setContainer(names::fraInp_E);
        caption.setBorderless(true);
        caption.move(left, 4, 20, 4.5);
        auto& box = page.add(ControlKind::TextBox, names::txtInp_E, j);
        box.setContainer(names::fraInp_E);
        box.setAlign(pm::TextAlign::Right);
        box.move(left, 10, 18, 5);
        // Tab order follows the order of entry: magnitude, position, range.
        box.setTabIndex(20 + j);
        // The range belongs to distributed loads alone.
        if (j == 3) {
            caption.setVisible(false);
            box.setVisible(false);
        }
    }
}

void addNote(pm::Page& page, int i, const char* text, double left) {
    auto& note = page.add(ControlKind::Label, names::lblRem, i);
    note.setText(text);
    note.setAutoSize(true);
    note.setTransparent(true);
    note.setFontSize(9);
    note.move(left, kNotesTop);
}

void addCutColumn(pm::Page& page) {
    auto& label = page.add(ControlKind::Label, names::lblCut);
    label.setText("削除");
    label.setAutoSize(true);
    label.setTransparent(true);
    label.setFontSize(8);
    label.move(112, 15);
    // Stays hidden until listLoads has rows to print.
    label.setVisible(false);
    // The buttons are created once for the largest number of rows; listLoads later moves each one
    // beside its load and hides the rest.
    fw::addRowOptions(page, names::optCut, kCutOptions, 115, 15);
}

}  // namespace

void addLoadEditorControls(pm::Page& page, const LoadEditorDesign& design) {
    addKindFrame(page, design);
    addLoadFrame(page, design);
    addNote(page, 1, design.momentNote, 26);
    addNote(page, 2, "負荷位置はﾋﾞ-ﾑ左端からの距離(mm)", design.positionNoteLeft);
    addCutColumn(page);
    value_pages::addPageControls(page, design.pagesLeft, design.pagesTop);
}

}  // namespace section_selection
