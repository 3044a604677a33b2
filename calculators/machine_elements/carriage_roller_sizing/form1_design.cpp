// The main window's design. The layout is given in twips, as the window
// was drawn, and converted to page millimetres here once.
#include <string>

#include "carriage_roller_sizing.h"
#include "fw/control_names.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "pm/page.h"

namespace carriage_roller_sizing {

void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

constexpr double kTwipsPerMm = 56.69;
constexpr double mm(double twips) { return twips / kTwipsPerMm; }

// Option buttons stand 240 twips below a frame's top, 250 apart.
constexpr double kOptionLeft = 120, kOptionTop = 240, kOptionPitch = 250, kOptionHeight = 240;

struct Box {
    double left, top, width, height;
};

pm::Control& addFrame(pm::Page& p, const std::string& name, int index, const char* caption, Box at) {
    auto& f = p.add(ControlKind::Frame, name, index);
    f.setText(caption);
    f.move(mm(at.left), mm(at.top), mm(at.width), mm(at.height));
    return f;
}

struct Option {
    int index;
    const char* caption;
};

// The options of a frame, one under the other from its top.
void addOptions(pm::Page& p, const std::string& frame, int frameIndex, const std::string& name,
                std::initializer_list<Option> options, double width) {
    int line = 0;
    for (const Option& o : options) {
        auto& c = p.add(ControlKind::OptionButton, name, o.index);
        c.setText(o.caption);
        c.setContainer(frame, frameIndex);
        c.move(mm(kOptionLeft), mm(kOptionTop + kOptionPitch * line++), mm(width), mm(kOptionHeight));
    }
}

// A hidden box for a typed value inside its frame, right of its option.
pm::Control& addValueBox(pm::Page& p, const std::string& name, const std::string& frame, double left, double top,
                         double width = 600) {
    auto& b = p.add(ControlKind::TextBox, name);
    b.setContainer(frame);
    b.move(mm(left), mm(top), mm(width), mm(kOptionHeight + 30));
    b.setAlign(pm::TextAlign::Right);
    b.setVisible(false);
    return b;
}

void addInputRows(pm::Page& p) {
    static const fw::InputTableRow rows[] = {
        {"項目", "数値", "単位"},
        {" 負荷", "     500", "kgf"},
        {" ｽﾄﾛ-ｸ", "     400", "mm"},
    };
    fw::addInputTable(p, rows, {.left = mm(360), .top = mm(900), .centredHeading = true});
    auto& note = p.add(ControlKind::Label, "txm1");
    note.setText("ﾍﾞｱﾘﾝｸﾞ内蔵のﾎｲ-ﾙは S45C 高周波焼き入れで HRC50以上の硬度にしておく");
    note.setAutoSize(true);
    note.setTransparent(true);
    note.setFontUnderline(true);
    note.move(mm(1155), mm(525));
}

void addLoadFrames(pm::Page& p) {
    addFrame(p, "fraEf", 0, "運転状態", {360, 2100, 2415, 1035});
    addOptions(p, "fraEf", 0, "optEf0", {{1, "衝撃のない円滑運転"}, {2, "普通の運転"}, {3, "衝撃､振動を伴う運転"}},
               2200);
    // The three factor frames share one place; only the chosen condition's shows.
    addFrame(p, "fraEf", 1, "荷重係数", {2820, 2100, 1095, 1275}).setVisible(false);
    addOptions(p, "fraEf", 1, "optEf1", {{1, "1.0"}, {2, "1.1"}, {3, "1.2"}}, 900);
    addFrame(p, "fraEf", 2, "荷重係数", {4200, 2100, 1095, 1275}).setVisible(false);
    addOptions(p, "fraEf", 2, "optEf2", {{1, "1.2"}, {2, "1.3"}, {3, "1.4"}, {4, "1.5"}}, 900);
    addFrame(p, "fraEf", 3, "荷重係数", {5400, 2100, 1095, 1275}).setVisible(false);
    addOptions(p, "fraEf", 3, "optEf3", {{1, "1.5"}, {2, "2"}, {3, "2.5"}, {4, "3"}}, 900);
}

void addConditionFrames(pm::Page& p) {
    addFrame(p, "fraHr", -1, "ﾚ-ﾙ", {360, 3300, 1515, 1335});
    addOptions(p, "fraHr", -1, "optHr", {{1, "SS400"}, {2, "軌道用ﾚ-ﾙ"}, {3, "指定硬度"}}, 1300);
    // On a row of its own: as wide as an eight-digit hardness.
    addValueBox(p, "txtHr", "fraHr", 500, kOptionTop + 3 * kOptionPitch, 950);
    // 120 twips below the rail frame's top: the factor frames above it hold
    // four options down to 3375.
    addFrame(p, "fraBwe", -1, "接触面 有効幅", {1920, 3420, 1635, 1095});
    addOptions(p, "fraBwe", -1, "optBwe", {{0, "指定しない"}, {1, "指定"}}, 1300);
    addValueBox(p, "txtBwe", "fraBwe", 940, kOptionTop + kOptionPitch);
    addFrame(p, "fraDwi", -1, "ﾎｲ-ﾙ 外径", {360, 4740, 1515, 1095});
    addOptions(p, "fraDwi", -1, "optDwi", {{0, "指定しない"}, {1, "指定"}}, 1300);
    addValueBox(p, "txtDwi", "fraDwi", 860, kOptionTop + kOptionPitch);
    addFrame(p, "fraTyp", -1, "支持 方法", {1980, 4800, 1635, 735});
    addOptions(p, "fraTyp", -1, "optTyp", {{1, "片持ち ﾋﾟﾝ"}, {2, "両支持 ﾋﾟﾝ"}}, 1400);
    addFrame(p, "fraLife", -1, "所要 往復寿命", {360, 5940, 2895, 1875});
    addOptions(p, "fraLife", -1, "optLife",
               {{1, " 10 万回 = 0.1(10^6回)"},
                {2, " 20 万回 = 0.2(10^6回)"},
                {5, " 50 万回 = 0.5(10^6回)"},
                {10, "100 万回 = 1  (10^6回)"},
                {0, "その他"}},
               2600);
    addValueBox(p, "txtLife", "fraLife", 1100, kOptionTop + 4 * kOptionPitch);
    auto& unit = p.add(ControlKind::Label, "txmLife");
    unit.setText("万回");
    unit.setContainer("fraLife");
    unit.setTransparent(true);
    unit.move(mm(1760), mm(kOptionTop + 4 * kOptionPitch + 30), mm(500), mm(kOptionHeight));
    unit.setVisible(false);
}

void addButtons(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(mm(3420), mm(7320), mm(1095), mm(495));
    calc.setVisible(false);
    for (const auto& [name, caption] :
         {std::pair{std::string(names::cmdDraw), "作図"}, std::pair{std::string(names::cmdPause), "Pause"}}) {
        auto& b = p.add(ControlKind::CommandButton, name);
        b.setText(caption);
        b.move(mm(3420), mm(6720), mm(1095), mm(495));
        b.setVisible(false);
    }
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addInputRows(p);
    addLoadFrames(p);
    addConditionFrames(p);
    addButtons(p);
    // Right of the frame line, level with the condition frames: where the
    // window draws no result table under it.
    fw::addReferenceBox(p, 208, mm(2100), 60);
    fw::addHintTimer(p, 2000, false);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力",    "       Sample", "       標準仕様",
                                       "       Read Me", "       6300 ﾃﾞ-ﾀ", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace carriage_roller_sizing
