// The base-series controls of a size-series window and their handlers.
#include <algorithm>
#include <string>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/preferred_numbers.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "pm/text_metrics.h"
#include "size_series/base_series.h"
#include "svc/services.h"

namespace size_series {

namespace {

namespace names = fw::names;

using pm::kRed;
// Background of a range box while it holds the focus; the LostFocus handler in wire puts the
// window's own colour back.
constexpr pm::Colour kRangeFocus = 0xFFFFC0;
// Indexed by the optRN button number less one, so button 3 stands for R 20. The captions in
// addControls and the step stored by chooseR both come from here, and their loops run from 1 to 4,
// so a new entry needs those bounds changed as well.
constexpr float kRs[] = {5, 10, 20, 40};

// clang-format off
constexpr const char* kSeriesCaptions[] = {
    "ﾎﾞ-ﾙ ﾍﾞｱﾘﾝｸﾞ 内径", "ﾎﾞ-ﾙ ﾍﾞｱﾘﾝｸﾞ 6200 外径", "ﾎﾞ-ﾙ ﾍﾞｱﾘﾝｸﾞ 6300 外径",
    "ｼﾘﾝﾀﾞ 呼び径", "ｼｬﾌﾄ 径", "geometric_step_ladder"};
// clang-format on

pm::Control& addBox(pm::Page& p, const std::string& name, int index, double left, double top, double width) {
    auto& box = p.add(pm::ControlKind::TextBox, name, index);
    box.move(left, top, width, 5.5);
    return box;
}

// A caption box is a disabled text box: the user can read it but not enter it. enterRange and the
// guide lines read its text back later, so the wording set here also turns up in messages.
pm::Control& addCaptionBox(pm::Page& p, const std::string& name, int index, const char* text, double left, double top,
                           double width) {
    auto& box = addBox(p, name, index, left, top, width);
    box.setText(text);
    box.setEnabled(false);
    return box;
}

// A missing control counts as not set. The click handlers ask this first, so a Click that leaves
// its option off starts nothing.
bool isSet(pm::Page& p, const std::string& name, int i) {
    pm::Control* o = p.find(name, i);
    return o && o->value();
}

}  // namespace

// Either hook may be empty, since each call tests it first. addControls makes the controls, wire
// attaches the handlers and startUp takes over the range defaults.
BaseSeries::BaseSeries(pm::Page& window, const SeriesStyle& style, SeriesHooks hooks)
    : window_(window), style_(style), hooks_(std::move(hooks)) {}

// Lays out the series options and, below them, the R frame and the typed entry in the same place
// at rTop. Both start hidden, because choose shows the frame for kPreferred and the entry for
// kTyped.
void BaseSeries::addControls(pm::Page& p, float left, float top, float xMinDefault, float xMaxDefault) const {
    auto& series = p.add(pm::ControlKind::Frame, "fraBN");
    series.setText("基準 数値");
    series.move(left, top, 62, 37);
    for (int i = 1; i <= 7; ++i) {
        auto& o = p.add(pm::ControlKind::OptionButton, "optBN", i);
        // Options 1 to 6 read the caption table at i - 1; option 7 takes its text from the style,
        // so the index stays inside the six entries.
        o.setText(i <= 6 ? kSeriesCaptions[i - 1] : style_.typedCaption);
        o.setContainer("fraBN");
        o.move(2, 4.5 + 4.5 * (i - 1), 58, 4.2);
    }
    const double rTop = top + 40;
    auto& rFrame = p.add(pm::ControlKind::Frame, "fraRN");
    rFrame.setText("geometric_step_ladder");
    rFrame.move(left, rTop, 62, 24);
    rFrame.setVisible(false);
    for (int k = 1; k <= 4; ++k) {
        auto& o = p.add(pm::ControlKind::OptionButton, "optRN", k);
        o.setText("R " + fw::NumText(static_cast<int>(kRs[k - 1])));
        o.setContainer("fraRN");
        // The buttons start at 2, 16.5, 31 and 45.5; the last one ends at 59.5, inside the frame's
        // width of 62.
        o.move(2 + 14.5 * (k - 1), 4.5, 14, 4.2);
    }
    const char* rangeCaptions[] = {" X min", " X max"};
    const float rangeDefaults[] = {xMinDefault, xMaxDefault};
    for (int i = 1; i <= 2; ++i) {
        const double rowTop = 10 + 6.5 * (i - 1);
        addCaptionBox(p, "txmRN", i, rangeCaptions[i - 1], 2, rowTop, 18).setContainer("fraRN");
        auto& box = addBox(p, "txtRN", i, 21, rowTop, 25);
        // More than a display: the first startUp reads this text as the range default and then
        // empties the box, so it has to be in place before that.
        box.setText(fw::NumText(rangeDefaults[i - 1]));
        box.setAlign(pm::TextAlign::Right);
        box.setContainer("fraRN");
    }
    addCaptionBox(p, names::txmInp_E, 1, "数値 ", left, rTop, 25).setVisible(false);
    auto& entry = addBox(p, names::txtInp_E, 1, left, rTop + 5, 25);
    entry.setAlign(pm::TextAlign::Right);
    entry.setVisible(false);
    auto& end = p.add(pm::ControlKind::CommandButton, "cmdRNend");
    end.setText(style_.endCaption);
    // 27 below rTop clears the R frame, which is 24 high. startUp moves the button under the entry
    // box when the style has endUnderEntry.
    end.move(left, rTop + 27, 56, 6.5);
    end.setVisible(false);
    auto& cut = p.add(pm::ControlKind::Label, names::lblCut);
    cut.setText("削除");
    cut.setAutoSize(true);
    cut.setForeColor(kRed);
    cut.setVisible(false);
    for (int r = 1; r <= kDeleteMarks; ++r) {
        auto& o = p.add(pm::ControlKind::OptionButton, names::optCut, r);
        // Only a first position; List_Inp_Table moves a mark beside its row once that row is
        // printed.
        o.move(style_.listX - 5, style_.listY, 4, 4);
        o.setVisible(false);
    }
}

// The handlers hold this, so the object must stay at the same address for as long as the page can
// fire them. onWindow points fw::PubObj at this window before the work runs, which makes it the
// current window for the fw calls made there.
void BaseSeries::wire(pm::Page& p) {
    auto onWindow = [this](auto work) {
        return [this, work](int i) {
            fw::PubObj = &window_;
            work(i);
        };
    };
    p.on(pm::Event::Click, "optBN", onWindow([this](int i) {
             if (isSet(window_, "optBN", i)) choose(i);
         }));
    p.on(pm::Event::Click, "optRN", onWindow([this](int k) {
             if (isSet(window_, "optRN", k)) chooseR(k);
         }));
    p.on(pm::Event::GotFocus, "txtRN", onWindow([this](int i) {
             Sousa("txtRN" + fw::NumText(i));
             if (pm::Control* box = find("txtRN", i)) box->setBackColor(kRangeFocus);
         }));
    p.on(pm::Event::LostFocus, "txtRN", [this](int i) {
        if (pm::Control* box = find("txtRN", i)) box->setBackColor(window_.backColor());
        if (style_.rangeHidesReference) show(names::fraRef, false);
    });
    p.onKey("txtRN", [this](int i, int& key) {
        if (key != pm::kKeyEnter) return;
        // Zeroing the key consumes Enter; other keys have already returned and pass through
        // unchanged.
        key = 0;
        fw::PubObj = &window_;
        enterRange(i);
    });
    p.on(pm::Event::GotFocus, names::txtInp_E, onWindow([this](int i) {
             // While the list is empty, box 1 uses the key Inp_E1, which asks for a value. Once a
             // value is listed it uses kEntryEndKey instead.
             Sousa(i == 1 && fw::Ei_MAX > 0 ? std::string(kEntryEndKey) : "Inp_E" + fw::NumText(i));
             // The upper bound is at least 1, so the first caption is covered even when nInp_E is
             // 0. With boldEntryCaption the focused box's caption turns bold and the others in the
             // loop lose it.
             for (int k = 1; k <= std::max<int>(1, fw::nInp_E); ++k)
                 if (pm::Control* caption = find(names::txmInp_E, k)) {
                     caption->setForeColor(fw::Color_N(3));
                     if (style_.boldEntryCaption) caption->setFontBold(k == i);
                 }
             if (pm::Control* box = find(names::txtInp_E, i)) box->setBackColor(fw::Color_N(4));
         }));
    p.on(pm::Event::LostFocus, names::txtInp_E, [this](int i) {
        if (pm::Control* box = find(names::txtInp_E, i)) box->setBackColor(fw::Color_N(0));
        if (style_.boldEntryCaption)
            if (pm::Control* caption = find(names::txmInp_E, i)) caption->setFontBold(false);
    });
    p.onKey(names::txtInp_E, [this](int, int& key) {
        if (key != pm::kKeyEnter) return;
        key = 0;
        fw::PubObj = &window_;
        enterValue();
    });
    p.on(pm::Event::Click, "cmdRNend", onWindow([this](int) { endTyped(); }));
    p.on(pm::Event::Click, names::optCut, onWindow([this](int r) {
             if (isSet(window_, names::optCut.c_str(), r)) deleteValue(r);
         }));
}

// Puts the typed entry over the R frame's area and turns the range boxes' texts into defaults.
// With the frame's top at 88, the caption goes to 90 and the entry box to 95.5.
void BaseSeries::startUp() {
    pm::Control* frame = find("fraRN");
    pm::Control* caption = find(names::txmInp_E, 1);
    pm::Control* entry = find(names::txtInp_E, 1);
    if (frame && caption && entry) {
        caption->move(frame->left() + 2, frame->top() + 2);
        // Under its caption, clear of it: both boxes are 5.5 mm high.
        entry->move(frame->left() + 2, caption->top() + caption->height());
        if (pm::Control* end = find("cmdRNend"); end && style_.endUnderEntry)
            end->move(frame->left() + 2, entry->top() + 10);
    }
    // The defaults are read once; a reload finds the boxes as it left them.
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* box = find("txtRN", i)) {
            if (!defaultsRead_) rangeDefault_[i - 1] = fw::CSng(fw::Val(box->text()));
            box->setText("");
        }
    defaultsRead_ = true;
}

// Forgets the choice, the step and the range defaults, but leaves the list in fw::E_ alone. The
// next startUp reads the defaults from the range boxes again, so these must hold their texts by
// then.
void BaseSeries::reset() {
    chosen_ = 0;
    R_ = 0;
    defaultsRead_ = false;
    rangeDefault_[0] = rangeDefault_[1] = 0;
}

pm::Control* BaseSeries::find(const std::string& name, int index) const { return window_.find(name, index); }

// A control the window does not have is passed over, so callers can name controls without checking
// for them first.
void BaseSeries::show(const std::string& name, bool visible, int index) const {
    if (pm::Control* c = find(name, index)) c->setVisible(visible);
}

void BaseSeries::focus(const std::string& name, int index) const {
    if (pm::Control* c = find(name, index)) window_.setFocus(*c);
}

// Wipes the printed page and takes the delete marks back; the values in fw::E_ and their count
// stay. The marks are switched off as well as hidden, so that none comes back already set when the
// list is printed again.
void BaseSeries::clearList() const {
    window_.cls();
    show(names::lblCut, false);
    for (int r = 1; r <= kDeleteMarks; ++r)
        if (pm::Control* o = find(names::optCut, r)) {
            o->setValue(0);
            o->setVisible(false);
        }
}

// The two ends of the base series become the defaults of input rows 1 and 3; the other rows keep
// theirs.
void BaseSeries::setRowDefaults(float first, float last) const {
    if (!style_.setsRowDefaults) return;
    fw::Inp_Def(1) = first;
    fw::Inp_Def(3) = last;
}

// Starts a series afresh: what belonged to the previous choice is hidden or emptied before the
// branches. chosen_ has to be set before List_Inp_Table runs, which uses it to decide whether the
// end button appears.
void BaseSeries::choose(int i) {
    clearList();
    chosen_ = i;
    fw::Sousa_Hide_5();
    for (const char* name : {"fraRN", names::cmdDraw.c_str(), "cmdRNend"}) show(name, false);
    show(names::txmInp_E, false, 1);
    show(names::txtInp_E, false, 1);
    for (int k = 1; k <= 4; ++k)
        if (pm::Control* o = find("optRN", k)) o->setValue(0);
    for (int r = 1; r <= fw::nInp; ++r)
        if (pm::Control* box = find(names::txtInp, r)) box->setText("");
    if (style_.emptiesRange)
        for (int r = 1; r <= 2; ++r)
            if (pm::Control* box = find("txtRN", r)) box->setText("");
    // Setting the count to 0 discards the old list. For kPreferred it stays empty until chooseR
    // previews a step or enterRange has both limits.
    fw::Ei_MAX = 0;
    if (i == kPreferred) {
        show("fraRN", true);
        Sousa("BN_6");
        return;
    }
    if (i == kTyped) {
        List_Inp_Table();
        show(names::txmInp_E, true, 1);
        show(names::txtInp_E, true, 1);
        show(names::lblUse, false);
        for (int r = 1; r <= kDeleteMarks; ++r) show(names::optUse, false, r);
        for (int k = 1; k <= std::max<int>(1, fw::nInp_E); ++k)
            if (pm::Control* box = find(names::txtInp_E, k)) box->setText("");
        focus(names::txtInp_E, 1);
        // Comes after the focus call because the GotFocus handler sets this background too.
        if (pm::Control* box = find(names::txtInp_E, 1)) box->setBackColor(pm::kWhite);
        return;
    }
    const std::vector<float> values = catalogSeries(i);
    setList(values);
    // first and last are meant in table order here, as List_Inp_Table sorts only afterwards. An
    // empty series leaves the defaults untouched, and nothing is printed for it.
    if (!values.empty()) setRowDefaults(values.front(), values.back());
    List_Inp_Table();
    focus(names::txtInp, 1);
}

// Stores the step that fillPreferred needs. With previewsR the values from 1 to 10 are listed at
// once; a range entered later replaces them.
void BaseSeries::chooseR(int) {
    for (int k = 1; k <= 4; ++k)
        if (isSet(window_, "optRN", k)) R_ = kRs[k - 1];
    if (style_.previewsR && fillPreferred(1, 10)) List_Inp_Table();
    focus("txtRN", 1);
}

// Handles Enter in one range box: fills in a default if allowed, checks the number, then moves to
// whichever box is still empty. The list is built only when both limits are there and min lies
// below max.
void BaseSeries::enterRange(int i) {
    pm::Control* box = find("txtRN", i);
    if (!box || (i != 1 && i != 2)) return;
    fw::Obj_Txm = "txmRN";
    fw::Obj_Txt = "txtRN";
    if (box->text().empty() && fw::AN_Mode != 0) box->setText(fw::NumText(rangeDefault_[i - 1]));
    // The formatted text is written back before v is read, so the number used is the one the user
    // sees.
    box->setText(fw::Str_Keta8(fw::Val(box->text())));
    const float v = fw::CSng(fw::Val(box->text()));
    if (v == 0) return fw::Inp_NG(i, v);
    if ((v > 10000 || (i == 1 && v < 0)) && !fw::confirmUnusual(i, v)) return;
    // The limit just entered replaces its own row default, min in row 1 or max in row 3; the other
    // one is passed back unchanged.
    setRowDefaults(i == 1 ? v : fw::Inp_Def(1), i == 2 ? v : fw::Inp_Def(3));
    pm::Control* minBox = find("txtRN", 1);
    pm::Control* maxBox = find("txtRN", 2);
    if (!minBox->text().empty() && !maxBox->text().empty()) {
        const float xMin = fw::boxValue(minBox), xMax = fw::boxValue(maxBox);
        // Equal limits are refused too: 10 and 10 are reported with " = ", 20 and 10 with " > ".
        // The 1 handed to Inp_NG below is not the user's number; a positive value keeps the prompt
        // set here.
        if (!(xMin < xMax)) {
            auto caption = [this](int k) {
                pm::Control* c = find("txmRN", k);
                return c ? fw::trimSpaces(c->text()) : std::string();
            };
            fw::Msg_Prompt = "現在 " + caption(1) + (xMin == xMax ? " = " : " > ") + caption(2) + " です";
            return fw::Inp_NG(i, 1);
        }
    }
    if (minBox->text().empty()) return focus("txtRN", 1);
    if (maxBox->text().empty()) return focus("txtRN", 2);
    // On failure fillPreferred has already set the prompt that Inp_NG is to show.
    if (!fillPreferred(fw::boxValue(minBox), fw::boxValue(maxBox))) {
        fw::Inp_NG(i, 1);
        return;
    }
    focus(names::txtInp, 1);
    if (style_.printsRange) List_Inp_Table();
}

// Builds the list of preferred numbers for the stored step. Both checks come before anything is
// written, so a refusal leaves the current list as it was and the reason in fw::Msg_Prompt.
bool BaseSeries::fillPreferred(float Min, float Max) {
    if (R_ == 0) {
        fw::Msg_Prompt = "標準数 の R を 指定して下さい";
        return false;
    }
    const int count = fw::Ref_Num_Count(R_, Min, Max);
    if (count > kListCapacity) {
        fw::Msg_Prompt = "基準数値 が " + fw::NumText(count) + " 個 に なります\r基準数値 は " +
                         fw::NumText(kListCapacity) + " 個 まで です";
        return false;
    }
    fw::Ref_Num(R_, Min, Max);
    std::vector<float> values;
    // Ref_Val(0) holds the number of values; the values themselves start at index 1.
    for (int k = 1; k <= static_cast<int>(fw::Ref_Val(0)); ++k) values.push_back(fw::Ref_Val(k));
    setList(values);
    return true;
}

// Replaces the whole list; values beyond kListCapacity are dropped. The value goes into column 1,
// and the other columns and texts are cleared so that nothing of an earlier list clings to the
// row. Rows after n keep old contents but lie past Ei_MAX.
void BaseSeries::setList(const std::vector<float>& values) {
    const int n = std::min<int>(static_cast<int>(values.size()), kListCapacity);
    for (int j = 1; j <= n; ++j) {
        for (int c = 0; c <= std::max<int>(1, fw::nInp_E); ++c) {
            fw::E_(j, c) = 0;
            fw::E_Txt(j, c).clear();
        }
        fw::E_(j, 1) = values[static_cast<std::size_t>(j - 1)];
    }
    fw::Ei_MAX = static_cast<int16_t>(n);
}

// Returns false and changes nothing when the list is full. The count goes up first because the new
// row is addressed through it.
bool BaseSeries::append(float v) {
    if (fw::Ei_MAX >= kListCapacity) return false;
    ++fw::Ei_MAX;
    for (int c = 0; c <= std::max<int>(1, fw::nInp_E); ++c) {
        fw::E_(fw::Ei_MAX, c) = 0;
        fw::E_Txt(fw::Ei_MAX, c).clear();
    }
    fw::E_(fw::Ei_MAX, 1) = v;
    return true;
}

std::vector<float> BaseSeries::values() const {
    std::vector<float> out;
    for (int j = 1; j <= fw::Ei_MAX; ++j) out.push_back(fw::E_(j, 1));
    return out;
}

void BaseSeries::enterValue() {
    pm::Control* box = find(names::txtInp_E, 1);
    if (!box) return;
    fw::Obj_Txm = names::txmInp_E.c_str();
    fw::Obj_Txt = names::txtInp_E.c_str();
    show(names::fraRef, false);
    box->setBackColor(window_.backColor());
    // In this mode an empty box gets a demonstration value, 80 for an empty list, and that value
    // then passes the same checks as a typed one.
    if (fw::AN_Mode != 0 && box->text().empty())
        box->setText(fw::NumText(demoValue(svc::services().random(), values())));
    const float v = fw::CSng(fw::Val(box->text()));
    // Put as a negation so that something that is not a number is refused along with zero and
    // negative values.
    if (!(v > 0)) return fw::Inp_NG(1, v);
    if (v > 10000 && !fw::confirmUnusual(1, v)) return;
    if (!append(v)) {
        fw::Msg_Prompt = "基準数値 は " + fw::NumText(kListCapacity) + " 個 まで です";
        return fw::Inp_NG(1, 1);
    }
    // Emptied and focused again, so that values can be entered one after another until cmdRNend
    // ends the input.
    box->setText("");
    List_Inp_Table();
    focus(names::txtInp_E, 1);
}

// Closes the entry but keeps the list. deleteValue looks at the entry's visibility afterwards, so
// hiding it also changes where the focus goes after a deletion.
void BaseSeries::endTyped() {
    show("cmdRNend", false);
    show(names::txmInp_E, false, 1);
    show(names::txtInp_E, false, 1);
    focus(names::txtInp, 1);
}

// Closes the gap by moving the later rows up. With four values and r = 2, rows 3 and 4 become 2
// and 3, row 4 is cleared and the count drops to 3.
void BaseSeries::deleteValue(int r) {
    const int n = fw::Ei_MAX;
    if (r < 1 || r > n) return;
    const int lastCol = std::max<int>(1, fw::nInp_E);
    for (int j = r; j < n; ++j)
        for (int c = 0; c <= lastCol; ++c) {
            fw::E_(j, c) = fw::E_(j + 1, c);
            fw::E_Txt(j, c) = fw::E_Txt(j + 1, c);
        }
    for (int c = 0; c <= lastCol; ++c) {
        fw::E_(n, c) = 0;
        fw::E_Txt(n, c).clear();
    }
    fw::Ei_MAX = static_cast<int16_t>(n - 1);
    // List_Inp_Table returns at once for an empty list, so the page, the marks and the end button
    // have to be cleared here.
    if (fw::Ei_MAX == 0) {
        clearList();
        if (hooks_.pageCleared) hooks_.pageCleared();
        if (chosen_ == kTyped) show("cmdRNend", false);
    } else {
        List_Inp_Table();
    }
    // While the entry is open the user goes on typing values; otherwise the window's hook picks
    // the next input.
    pm::Control* entry = find(names::txtInp_E, 1);
    if (entry && entry->visible())
        focus(names::txtInp_E, 1);
    else if (hooks_.nextInput)
        hooks_.nextInput();
}

// Sorts the list, copies it to the print table and prints it in as many columns as it needs, then
// places the delete marks. With no values it returns before touching the page.
void BaseSeries::List_Inp_Table() {
    const int n = fw::Ei_MAX;
    if (n <= 0) return;
    clearList();
    if (hooks_.pageCleared) hooks_.pageCleared();
    const int lastCol = std::max<int>(1, fw::nInp_E);
    // Sorting E_ itself, not just the printed copy, keeps printed row r and E_ row r the same
    // value, which deleteValue relies on when mark r is clicked.
    fw::Sort_E(1, n, lastCol, 1);
    for (int j = 1; j <= n; ++j)
        for (int c = 1; c <= lastCol; ++c) {
            fw::O_(j, c) = fw::E_(j, c);
            fw::O_Txt(j, c) = fw::E_Txt(j, c);
        }
    fw::Col_Keta(1) = static_cast<int16_t>(style_.listDecimals);
    std::string heading = style_.listHeading;
    if (heading.empty())
        if (pm::Control* caption = find(names::txmInp_E, 1)) heading = caption->text();
    // Eight characters, or one more than the heading takes (「基準数値」 is
    // eight half-width cells), so the heading ends inside the column's rule.
    fw::Col_Width(1) = static_cast<int16_t>(std::max(8, pm::cellCount(heading) + 1));
    // The list goes down to the window's foot (under the heading, rows one
    // printer pitch apart) and on in further columns to the right, each
    // with its heading.
    constexpr double kFoot = 186;
    constexpr float kColumnStep = 24;
    const double pitch = 2.2 * fw::table_print::charWidth(10);
    // One row is taken off for the heading, and a column gets at least 10 rows even if the list
    // starts far down.
    const int rowsPerColumn = std::max(10, static_cast<int>((kFoot - style_.listY) / pitch) - 1);
    // With 40 rows to a column and 50 values, rows 1 to 40 stand at listX and rows 41 to 50 one
    // kColumnStep further right.
    for (int first = 1, k = 0; first <= n; first += rowsPerColumn, ++k) {
        const int last = std::min(n, first + rowsPerColumn - 1);
        const float x = style_.listX + kColumnStep * static_cast<float>(k);
        for (int j = first; j <= last; ++j) {
            // Half a step of extra space comes before rows 11, 21 and so on, but not before the
            // first row of a column.
            fw::Row_Space(j) = j > first && (j - 1) % 10 == 0 ? 0.5f : 0;
            fw::Row_Under(j) = 0;
            fw::Row_Color(j) = 0;
        }
        fw::Head_Txt(1, 1) = heading;  // the printer empties it after each table
        fw::PrintJL(x, style_.listY, 10, 0, 1, -first, last, lastCol);
        // Runs after the printing, since it reads the rows' heights from Row_Y. Rows beyond
        // kDeleteMarks have no mark.
        for (int r = first; r <= std::min(last, kDeleteMarks); ++r)
            if (pm::Control* o = find(names::optCut, r)) o->move(x - 5, fw::Row_Y(r));
    }
    // The end button appears from the third typed value on, and goes away again if deletions leave
    // two.
    if (chosen_ == kTyped) show("cmdRNend", n > 2);
    if (pm::Control* cut = find(names::lblCut)) {
        cut->move(style_.listX + style_.cutDx, style_.listY + style_.cutDy);
        cut->setVisible(true);
    }
    for (int r = 1; r <= kDeleteMarks; ++r) show(names::optCut, r <= n, r);
}

}  // namespace size_series
