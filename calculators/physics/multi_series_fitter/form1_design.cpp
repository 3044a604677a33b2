/*
 * Builds the main window's controls, one function per group, at fixed places on the page. Repeated
 * controls share a name and are told apart by an index, which the handlers in series_list.cpp use
 * to reach them. The entry frame, the list rows, the formula types and the graph button start
 * hidden; those handlers reveal them as captions, pairs and Y values come in. design() calls
 * wire() last, when the controls it adds are all on the page.
 */
#include <cmath>
#include <string>

#include "form1_internal.h"
#include "fw/control_names.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "multi_series_fitter.h"
#include "pm/page.h"

namespace multi_series_fitter {
namespace {

using pm::ControlKind;
namespace names = fw::names;

using pm::kRed;

// Places in page mm. Everything stays above the preview graphs, which
// start at y 85, and left of the frame line at x 204.
constexpr double kCaptionTop = 16, kCaptionPitch = 7;
constexpr double kListLeft = 4, kListTop = 34, kListPitch = 6, kListBoxWidth = 20;
constexpr double kEntryLeft = 58, kEntryTop = 32;
constexpr double kTypeLeft = 104, kTypeTop = 32, kTypePitch = 5.5, kTypeColumn = 46;

// Gives each box the same height of 5 and returns the control itself, so callers can refine it
// further.
pm::Control& textBox(pm::Page& p, std::string_view name, int index, double left, double top, double width) {
    auto& box = p.add(ControlKind::TextBox, std::string(name), index);
    box.move(left, top, width, 5);
    return box;
}

void addCaptions(pm::Page& p) {
    static const char* const titles[] = {" X方向文字", " Y方向文字"};
    for (int i = 1; i <= 2; ++i) {
        auto& title = textBox(p, "txmM", i, 4, kCaptionTop + kCaptionPitch * (i - 1), 20);
        title.setText(titles[i - 1]);
        title.setBorderless(true);
    }
    // X caption; then the Y caption's series name, series value and suffix.
    struct Place {
        double left, top, width;
    };
    // The series name box holds a long name with its " = " (eleven wide
    // characters), the value box an 8-digit value; the suffix box keeps its
    // right edge.
    static const Place places[] = {{25, kCaptionTop, 70},
                                   {25, kCaptionTop + kCaptionPitch, 47},
                                   {73, kCaptionTop + kCaptionPitch, 16},
                                   {90, kCaptionTop + kCaptionPitch, 78}};
    // Indexes run from 1 while places starts at 0, hence the i - 1. The tab order 1 to 4 is also
    // the order in which captionEnter moves the focus for a first series.
    for (int i = 1; i <= 4; ++i) {
        auto& box = textBox(p, "txtM", i, places[i - 1].left, places[i - 1].top, places[i - 1].width);
        box.setTabIndex(i);
    }
    p.find("txtM", 4)->setText("の時の  ()");
}

void addEntryFrame(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, names::fraInp_E);
    frame.setText("X と Y");
    // Spans x 58 to 98 and y 32 to 53, which leaves room for the type frame at x 104 and the graph
    // button at y 58.
    frame.move(kEntryLeft, kEntryTop, 40, 21);
    // Stays hidden until Enter in the last caption box, where captionEnter shows it.
    frame.setVisible(false);
    static const char* const titles[] = {"X", "Y"};
    for (int i = 1; i <= 2; ++i) {
        auto& title = textBox(p, names::txmInp_E, i, 2, 1 + 7 * i, 6);
        title.setText(titles[i - 1]);
        title.setBorderless(true);
        title.setContainer(names::fraInp_E);
        auto& box = textBox(p, names::txtInp_E, i, 9, 7 * i, 28);
        box.setAlign(pm::TextAlign::Right);
        box.setContainer(names::fraInp_E);
    }
}

void addList(pm::Page& p) {
    // Row 0 is the heading, so data rows 1 to kListRows carry the same index as their rows in E_.
    for (int i = 0; i <= kListRows; ++i) {
        const double top = kListTop + kListPitch * i;
        // X is written back in full (Str_Keta8, up to 13 characters); Y
        // as its characters 3 to 12, which the narrower box holds.
        auto& x = textBox(p, names::txtINPx, i, kListLeft, top, kListBoxWidth);
        // The X width follows from the box's own font and is rounded up to a whole mm. It must be
        // set before the Y box is made, because Y starts 1 mm right of the X box's final edge.
        x.setWidth(std::ceil(fw::keta8BoxWidth(x.font().size)));
        auto& y = textBox(p, names::txtINPy, i, kListLeft + x.width() + 1, top, kListBoxWidth);
        if (i == 0) {
            for (pm::Control* heading : {&x, &y}) {
                heading->setForeColor(kRed);
                heading->setAlign(pm::TextAlign::Center);
                heading->setBorderless(true);
            }
            x.setText("X");
            y.setText("Y");
            // Skips the hiding below, so the headings stay visible while the list is empty.
            continue;
        }
        x.setAlign(pm::TextAlign::Right);
        y.setAlign(pm::TextAlign::Right);
        // Y boxes take tab indexes 11 to 30, after the captions' 1 to 4.
        y.setTabIndex(10 + i);
        // pairEnter shows rows 1 to listCount again as pairs are added.
        x.setVisible(false);
        y.setVisible(false);
    }
}

void addTypes(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraTyp");
    frame.setText("式のタイプ");
    // 96 wide and 40 high, so it ends at x 200 and y 72. The height covers six rows, the length of
    // the longer left column.
    frame.move(kTypeLeft, kTypeTop, 2 * kTypeColumn + 4, 6 * kTypePitch + 7);
    frame.setVisible(false);
    static const char* const captions[] = {"1～5次式 全ﾀｲﾌﾟ",
                                           "１次式",
                                           "２次式",
                                           "３次式",
                                           "４次式",
                                           "５次式",
                                           "Log式 全ﾀｲﾌﾟ",
                                           "Y = a * X^b",
                                           "Y = a * X^b + c",
                                           "Y = a * e~(b * X)",
                                           "Y = a * e~(b * X) + c"};
    // The index t is the formula type itself, as offerTypes uses it, so the captions must keep
    // this order.
    for (int t = 0; t <= 10; ++t) {
        // Polynomials in the left column, the log types in the right.
        const bool log = t >= kFirstLogType;
        const int row = log ? t - kFirstLogType : t;
        auto& o = p.add(ControlKind::OptionButton, "optTyp", t);
        o.setText(captions[t]);
        o.setContainer("fraTyp");
        // Type 7, for example, is row 7 - 6 = 1 of the right column: left 2 + 46 = 48, top 5 + 5.5
        // = 10.5 within the frame.
        o.move(2 + (log ? kTypeColumn : 0), 5 + kTypePitch * row, kTypeColumn - 2, 5);
    }
}

void addButtonsAndReference(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("ｸﾞﾗﾌ");
    calc.move(kEntryLeft, 58, 28, 8);
    // listYEnter shows the button once no Y box in the list is blank.
    calc.setVisible(false);
    auto& frame = p.add(ControlKind::Frame, names::fraRef);
    frame.setText("参考");
    frame.move(kEntryLeft, 70, 60, 10);
    frame.setVisible(false);
    auto& text = p.add(ControlKind::Label, names::lblRef);
    text.setAutoSize(true);
    text.setContainer(names::fraRef);
    text.move(2, 4);
}

}  // namespace

void design(pm::Page& p) {
    fw::designMainWindow(p, {.guideCaptions = {"操作"}});
    addCaptions(p);
    addEntryFrame(p);
    addList(p);
    addTypes(p);
    addButtonsAndReference(p);
    fw::addHintTimer(p, 2000, false);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",    "     再入力", "     Sample", "     Y のみ変更",
                                       "     Read Me", "     印刷",   "     終了"};
    int n = 0;
    // The position in menu becomes the control's index: 0 is the bar entry, 1 再入力, 2 Sample, 3 Y
    // のみ変更. Inserting an entry shifts the indexes of those after it.
    for (const char* entry : menu) p.add(ControlKind::Menu, names::mnu_Form1, n++).setText(entry);
    wire(p);
}

}  // namespace multi_series_fitter
