/*
 * Lays out the input page and ties its events to the functions that do the work.
 * designWithHandlers first runs design, which places the controls in mm, and then registers the
 * handlers: loading goes to startUp, while Enter, clicks and menu picks pass through
 * fw::runOnWindow to the entry, list and drawing functions. Controls are looked up by name and
 * index, so a name or index changed here must also change where it is looked up. Some box texts
 * set here double as defaults, which have to be read before Inp_Clear empties the boxes.
 */
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "decade_grid_plotter.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "program.h"
#include "value_pages/value_pages.h"

namespace decade_grid_plotter {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// The input panel left of the graph region (which starts at 55 mm). The
// guide lines take the top 10 mm, and a printout writes the program date
// down the left edge to 16 mm: the rows start below it. The axis-title
// boxes reach 53 mm, wide enough for a title of kTitleCells.
constexpr double kCaptionWidth = 24.5, kBoxLeft = 25.5, kCaptionBoxWidth = 53 - kBoxLeft, kRowHeight = 4.5;
// The extent rows start at 16.5 + 2 * 4.5 + 0.5 = 26 mm. Their five rows of 4.5 mm end at 48.5,
// just above the pen frames at 49, so a taller row or a further one means moving everything below.
constexpr double kFirstRowTop = 16.5, kExtentsTop = kFirstRowTop + 2 * kRowHeight + 0.5;
// The point entry has its frame's room.
constexpr double kEntryBoxHeight = 5;

// An index of -1 stands for a control without an index, as with the two title captions; lookups
// that leave the index out pass the same -1.
pm::Control& addBox(pm::Page& p, std::string_view name, int index, const char* text, double left, double top,
                    double width, double height = kRowHeight) {
    auto& box = p.add(ControlKind::TextBox, std::string(name), index);
    box.setText(text);
    box.move(left, top, width, height);
    return box;
}

// The captions are text boxes as well, disabled so that they take no input. Only the txtM boxes
// get a tab position, 1 and 2, and their index is the one captionEnter receives.
void addCaptionRows(pm::Page& p) {
    const char* captions[] = {" X方向 の文字", " Y方向 の文字"};
    const char* captionBoxes[] = {"Text1", "Text3"};
    for (int i = 1; i <= 2; ++i) {
        const double top = kFirstRowTop + kRowHeight * (i - 1);
        addBox(p, captionBoxes[i - 1], -1, captions[i - 1], 1, top, kCaptionWidth).setEnabled(false);
        addBox(p, "txtM", i, "", kBoxLeft, top, kCaptionBoxWidth).setTabIndex(i);
    }
}

// Row 0 is the heading and shares the names of the value rows, so handlers for these boxes can be
// called with index 0; extentEnter ignores it.
void addExtentRows(pm::Page& p) {
    struct Row {
        const char* caption;
        const char* value;  // the default, taken into Inp_Def by Form_Ini
    };
    constexpr Row rows[] = {
        {"項目", "数値"}, {" 画面 Xmin", "60"}, {" 画面 Xmax", "200"}, {" 画面 Ymin", "0"}, {" 画面 Ymax", "150"},
    };
    for (int i = 0; i <= 4; ++i) {
        const double top = kExtentsTop + kRowHeight * i;
        addBox(p, names::txmInp, i, rows[i].caption, 1, top, kCaptionWidth);
        auto& value = addBox(p, names::txtInp, i, rows[i].value, kBoxLeft, top, 16);
        value.setAlign(pm::TextAlign::Right);
        // Tab positions 3 to 6 follow the two title boxes.
        if (i > 0) value.setTabIndex(2 + i);
    }
}

// The position counts from the corner of the frame, not of the page: the second width option has
// top 7.8 and height 4, so it ends at 11.8 inside a frame 12.5 mm high.
void addOption(pm::Page& p, std::string_view name, int index, std::string_view frame, const char* caption, double left,
               double top, double width) {
    auto& o = p.add(ControlKind::OptionButton, std::string(name), index);
    o.setText(caption);
    o.setContainer(std::string(frame));
    o.move(left, top, width, 4);
}

void addPenFrames(pm::Page& p) {
    auto& width = p.add(ControlKind::Frame, "fraWidth");
    width.setText("線太さ");
    width.move(1, 49, 20, 12.5);
    addOption(p, "optWidth", 1, "fraWidth", "細い線", 1.5, 3.5, 17);
    addOption(p, "optWidth", 2, "fraWidth", "太い線", 1.5, 7.8, 17);
    auto& colour = p.add(ControlKind::Frame, "fraColor");
    colour.setText("線の色");
    colour.move(22, 49, 31, 12.5);
    const char* colours[] = {"黒", "赤", "緑", "青"};
    // Two columns by two rows: k = 3 gives left 1.5 + 14.5 = 16 and top 3.5 + 4.3 = 7.8. The index
    // k also picks the colour in penCode, so captions and codes must keep the same order.
    for (int k = 0; k <= 3; ++k)
        addOption(p, "optColor", k, "fraColor", colours[k], 1.5 + 14.5 * (k % 2), 3.5 + 4.3 * (k / 2), 13);
}

void addEntryFrame(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, names::fraInp_E);
    frame.setText("ｲﾝﾌﾟｯﾄ ﾃﾞ-ﾀ ");
    frame.move(1, 62, 52, 10.5);
    frame.setVisible(false);
    const char* captions[] = {"X", "Y"};
    // startUp reads these texts as the default steps; pointEnter multiplies them by the number of
    // the point being entered.
    const char* defaults[] = {"11", "22"};
    for (int i = 1; i <= 2; ++i) {
        // X starts at 1.5 and Y at 27; the Y box then runs from 32 to 50, inside the 52 mm frame.
        const double left = 1.5 + 25.5 * (i - 1);
        auto& caption = addBox(p, names::txmInp_E, i, captions[i - 1], left, 4, 5, kEntryBoxHeight);
        caption.setEnabled(false);
        caption.setContainer(names::fraInp_E);
        auto& box = addBox(p, names::txtInp_E, i, defaults[i - 1], left + 5, 4, 18, kEntryBoxHeight);
        box.setAlign(pm::TextAlign::Right);
        box.setContainer(names::fraInp_E);
        box.setTabIndex(10 + i);
    }
}

void addCommands(pm::Page& p) {
    // Both buttons start hidden. Inp_Next and pointEnter show the graph button once there are
    // points, and Draw_Graph exchanges it for the add button.
    auto button = [&p](std::string_view name, const char* caption, double left, double width) {
        auto& b = p.add(ControlKind::CommandButton, std::string(name));
        b.setText(caption);
        b.move(left, 73, width, 5.5);
        b.setVisible(false);
    };
    button(names::cmdCalc, "ｸﾞﾗﾌ 作成", 1, 22);
    button("cmdAdd", "追加", 25, 14);
    auto& cut = p.add(ControlKind::Label, names::lblCut);
    cut.setText("削除");
    cut.setAutoSize(true);
    cut.setTransparent(true);
    cut.setFontSize(8);
    cut.move(kListX - 9, kListY + 1);
    cut.setVisible(false);
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    // A mark's index is the row of its point in E_, not its place on the printed page: on the
    // second page of 20 the first mark is number 21. The tops set here are provisional, as
    // List_Inp_Table moves the marks of the page it shows to the printed rows.
    for (int i = 1; i <= kMaxPoints; ++i) {
        auto& o = p.add(ControlKind::OptionButton, names::optCut, i);
        o.move(kListX - 7, kListY + 4 * i, 4, 3.5);
        o.setVisible(false);
        auto& u = p.add(ControlKind::OptionButton, names::optUse, i);
        u.move(kListX - 11, kListY + 4 * i, 4, 3.5);
        u.setVisible(false);
    }
    // Under a page of the list.
    value_pages::addPageControls(p, 1, 172);
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setEnabled(false);
    fw::addReferenceBox(p, 120, 12, 60);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addCaptionRows(p);
    addExtentRows(p);
    addPenFrames(p);
    addEntryFrame(p);
    addCommands(p);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",    "        再入力", "     Sample", "     Sample 2",
                                       "     Read Me", "     印刷",      "     終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings =
                                [] {
                                    // Four extent boxes and two boxes for a point.
                                    fw::nInp = 4;
                                    fw::nInp_E = 2;
                                    // The X and Y defaults, 11 and 22, exist only as box texts
                                    // until they are copied here. Inp_Clear empties those boxes,
                                    // so the copy has to come first.
                                    for (int i = 1; i <= 2; ++i)
                                        if (pm::Control* b = Form1.find(names::txtInp_E, i))
                                            fw::Inp_E_Def(i) = fw::CSng(fw::Val(b->text()));
                                },
                            .title = "",
                            .reset = Inp_Clear,
                        });
}

// Runs a handler on Enter alone; other keys pass through untouched. The handler is copied into the
// work given to runOnWindow, so that work does not depend on the key event's own copy.
void onEnter(pm::Page& p, std::string_view name, std::function<void(int)> handler) {
    pm::Page* page = &p;
    p.onKey(std::string(name), [page, handler = std::move(handler)](int i, int& key) {
        if (key != pm::kKeyEnter) return;
        // Setting the key to 0 consumes the Enter before the handler moves the focus or opens a
        // message.
        key = 0;
        fw::runOnWindow(*page, [handler, i] { handler(i); });
    });
}

void designWithHandlers(pm::Page& p) {
    design(p);
    pm::Page* page = &p;
    // Handlers outlive this function, so they hold the page by pointer and copy this helper
    // instead of referring to locals.
    auto command = [page](std::function<void()> work) { fw::runOnWindow(*page, std::move(work)); };
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::GotFocus, "txtM", [](int i) {
        Sousa("txtM" + fw::NumText(i));
        if (pm::Control* b = Form1.find("txtM", i)) b->setBackColor(fw::Color_N(4));
    });
    p.on(pm::Event::LostFocus, "txtM", [](int i) {
        if (pm::Control* b = Form1.find("txtM", i)) b->setBackColor(fw::Color_N(0));
    });
    onEnter(p, "txtM", captionEnter);
    p.on(pm::Event::GotFocus, names::txtInp, [](int i) {
        // With the flag at -1, extentEnter fills a box left empty with its default even when
        // AN_Mode is not -1. The range check keeps the heading row, index 0, from setting a flag.
        if (i >= 1 && i <= 10) fw::Inp_Def_Flag(i) = -1;
        Sousa("txtInp" + fw::NumText(i));
        fw::Inp_GotFocus(i);
    });
    p.on(pm::Event::LostFocus, names::txtInp, [](int i) { fw::Inp_LostFocus(i); });
    onEnter(p, names::txtInp, extentEnter);
    p.on(pm::Event::GotFocus, names::txtInp_E, [](int i) {
        Sousa("Inp_E" + fw::NumText(i));
        fw::Inp_E_GotFocus(i);
    });
    p.on(pm::Event::LostFocus, names::txtInp_E, [](int i) { fw::Inp_E_LostFocus(i); });
    onEnter(p, names::txtInp_E, pointEnter);
    p.on(pm::Event::Click, names::cmdCalc, [command](int) { command(Draw_Graph); });
    p.on(pm::Event::Click, "cmdAdd", [command](int) { command(addClick); });
    // A new width or colour goes through Inp_Next: it redraws at once if a graph has been drawn
    // and the titles and extents are filled, and otherwise leads to the next missing input.
    p.on(pm::Event::Click, "optWidth", [command](int) { command(Inp_Next); });
    p.on(pm::Event::Click, "optColor", [command](int) { command(Inp_Next); });
    p.on(pm::Event::Click, names::optCut, [command](int i) { command([i] { cutPoint(i); }); });
    // A click that leaves the option off turns no page.
    p.on(pm::Event::Click, "optPrint", [command](int i) {
        command([i] {
            if (pm::Control* o = Form1.find("optPrint", i); o && o->value() != 0) turnPointsPage(i);
        });
    });
    p.on(pm::Event::Click, names::mnu_Form1, [command](int n) { command([n] { menu(n); }); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace decade_grid_plotter
