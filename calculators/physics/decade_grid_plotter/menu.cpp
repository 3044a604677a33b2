/*
 * Runs the window's menu and its help texts. menu() turns an entry number into an action: guidance
 * on or off, clearing, a sample, the read-me page, printing or the end of the program. A sample
 * follows the path of typed input: its points go into the shared table fw::E_, their count into
 * fw::Ei_MAX, and then the list and the graph are made from them. Sousa looks a control's key up
 * in a guide table that reads captions and the point count at the time of the call.
 */
#include <cmath>
#include <string>
#include <string_view>

#include "decade_grid_plotter.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text_lines.h"
#include "svc/services.h"

namespace decade_grid_plotter {
namespace menu_entries {

namespace names = fw::names;

const std::string kClick = " を ｸﾘｯｸして下さい";

pm::Control* find(std::string_view name, int index = -1) { return Form1.find(name, index); }

void show(std::string_view name, bool visible) {
    if (pm::Control* c = find(name)) c->setVisible(visible);
}

// Gives an empty string when row i has no caption, so the guide line is still built, without a
// name in front.
std::string entryCaption(int i) {
    pm::Control* c = find(names::txmInp_E, i);
    return c ? c->text() : std::string();
}

// The number after the first `prefix` characters: "Inp_E2" with prefix 5 gives 2. The key must be
// at least `prefix` long, or substr throws.
int rowOf(const std::string& key, std::size_t prefix) { return static_cast<int>(fw::Val(key.substr(prefix))); }

// Line 2 of rows 1 to 4: the limit of the value.
void rowLimit(int i, fw::GuideLines& g) {
    // Entry 0 is a filler, so that the row number is the index.
    static const char* const limits[] = {"", "55 以上の数値 を 入力して下さい", "210 以下の数値 を 入力して下さい",
                                         "0 以上の数値 を 入力して下さい", "160 以下の数値 を 入力して下さい"};
    if (i >= 1 && i <= 4) g(2) = limits[i];
}

const fw::GuideTable& guideTable() {
    // Built on the first call and kept: the fixed lines, title limit included, are set once, while
    // the lambdas run anew for each key.
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1, {.defaults = fw::DefaultText::Signed, .more = rowLimit}),
                {.key = "Inp_E",
                 .prefix = true,
                 .lines =
                     [](const std::string& key, fw::GuideLines& g) {
                         const int i = rowOf(key, 5);
                         g(1) = entryCaption(i) + " を 入力して下さい";
                         // Only the X box offers the calculation, and only once a point exists: a
                         // new pair starts there, so the user may stop instead.
                         if (i == 1 && fw::Ei_MAX > 0) g(2) = "変更,削除,追加 がなければ 計算" + kClick;
                         g(3) = "0 以上 の数値";
                     }},
                {.key = "txtM1",
                 .lines = fw::fixedLines({"X方向 の文字 を 入力して下さい", titleLimitText() + " 入力 できます",
                                          "数値を入れずに Enter を ｸﾘｯｸ すると X  が 入力 されます"})},
                {.key = "txtM2",
                 .lines = fw::fixedLines({"Y方向 の文字 を 入力して下さい", titleLimitText() + " 入力 できます",
                                          "数値を入れずに Enter を ｸﾘｯｸ すると Y  が 入力 されます"})},
                {.key = "End_Inp_E",
                 .lines =
                     [](const std::string&, fw::GuideLines& g) {
                         g(1) = entryCaption(1) + " を 入力して下さい";
                         g(2) = "変更,削除,追加 がなければ 計算" + kClick;
                     }},
                {.key = "Calc",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"変更,削除,追加 が無ければ ﾒﾆｭ-ﾊﾞ-の何れか" + kClick})},
            },
        .title = "Private Sub Sousa",
        .unknownFocusToEsc = false,
    };
    return kTable;
}

// Sample k: the defaults of the extents, the captions and the points.
void sample(int k) {
    // Clears before anything is filled in, so that it cannot wipe the sample's own boxes and
    // points.
    Inp_Clear();
    for (int i = 1; i <= 4; ++i)
        if (pm::Control* b = find(names::txtInp, i)) b->setText(fw::Str_Keta8(fw::Inp_Def(i)));
    if (pm::Control* b = find(names::txtInp, 1)) b->setBackColor(fw::Color_N(0));
    const std::string name = "サンプル " + fw::NumText(k) + " の ";
    if (pm::Control* m = find("txtM", 1)) m->setText(name + "X");
    if (pm::Control* m = find("txtM", 2)) m->setText(name + "Y");
    // Every sample draws afresh from the clock's seed.
    svc::services().randomize(svc::services().now().secondsSinceMidnight());
    int row = 0;
    for (const Point& p : samplePoints(k)) {
        ++row;
        fw::E_(row, 1) = p.x;
        fw::E_(row, 2) = p.y;
    }
    // The count must stand before the options below are set, since each of them runs a step of the
    // window. A k without points leaves it 0.
    fw::Ei_MAX = static_cast<int16_t>(row);
    // Each choice runs the window's next step, as a click does.
    if (pm::Control* o = find("optWidth", 2)) o->setValue(1);
    if (pm::Control* o = find("optColor", 1)) o->setValue(1);
    List_Inp_Table();
    show(names::cmdCalc, true);
    show("cmdAdd", true);
    Draw_Graph();
}

void print() {
    pm::Control* calc = find(names::cmdCalc);
    // A visible calculate button means that the points have changed since the last graph, so
    // printing stops here with a message.
    if (calc && calc->visible()) {
        svc::services().msgBox("計算が実行されていません\r\r計算を実行してから、印刷して下さい", svc::kOkOnly,
                               "Private Sub muuForm1");
        return;
    }
    fw::Printer_Print_Btn();
}

}  // namespace menu_entries

std::vector<Point> samplePoints(int k) {
    std::vector<Point> points;
    if (k == 1) {
        // x = 5, 9, ..., 49 makes 12 points. At x = 9 with r = 0.5, y = 27 + 5 = 32.
        for (int x = 5; x <= 49; x += 4) {
            const double r = svc::services().random();
            points.push_back({static_cast<float>(x), fw::Pround_Sig(std::pow(x, 1.5) + 10 * r, 2)});
        }
    } else if (k == 2) {
        // x = 2, 6, ..., 50 makes 13 points. At x = 2 with r = 0.5, y = 195.9 + 2, which two
        // significant digits turn into 200.
        for (int x = 2; x <= 50; x += 4) {
            const double r = svc::services().random();
            points.push_back({static_cast<float>(x), fw::Pround_Sig(341 * std::pow(x, -.8) + 4 * r, 2)});
        }
    }
    return points;
}

void Sousa(const std::string& key) { fw::showGuide(menu_entries::guideTable(), key); }

void Read_Me_Text() {
    fw::Show_Read_Me([] {
        struct Line {
            float colour, gap;
            double size;
            const char* text;
        };
        static constexpr Line lines[] = {
            {0, 0, -10, "市販の対数のグラフ用紙は,１ブロックが62mmのものです。"},
            {0, 2, 10, "X が 2～3 で  Y が 10～1000 の時は 見にくいグラフになります。"},
            {0, 2, 10, "このソフトは,希望する大きさの対数がのグラフが出来ます。"},
            {1, 2, 10, "当然の事ですが X,Y は 0 または マイナス は 不可です。"},
            {0, 3, 10, "X または Y が 温度の時は 絶対温度 でインプットして下さい。"},
            {0, 1, 10, "℃ を 絶対温度 にするには ℃ に 273.4 をプラスして下さい。"},
        };
        // One cursor goes through all the calls, so the lines are written in the order of the
        // table.
        fw::TextCursor cursor{20, 20};
        for (const Line& l : lines) fw::lineDown(cursor, fw::kMojiDown4, l.colour, l.gap, l.size, l.text);
    });
}

void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    switch (n) {
        case 0:
            fw::toggleGuidance();
            // AN_Mode is 0 once guidance is off; the help line left on the window is then emptied.
            if (fw::AN_Mode == 0)
                if (pm::Control* l = menu_entries::find(fw::names::lblSousa, 3)) l->setText("");
            break;
        case 1: Inp_Clear(); break;
        case 2:
        // Entries 2 and 3 are samples 1 and 2.
        case 3: menu_entries::sample(n - 1); break;
        case 4: Read_Me_Text(); break;
        case 5: menu_entries::print(); break;
        // Any number outside 0 to 5 ends the program.
        default: fw::endProgram();
    }
}

}  // namespace decade_grid_plotter
