/*
 * Builds and runs the window the coil spring designers share, from the SpringWindow description
 * handed to design. The description, the form and the user's choices sit in one static state that
 * the event handlers and the public functions work on. After an entry or a click, Inp_Opt_Next
 * looks for the next missing input, and once nothing is missing it offers the calculate button or,
 * if a result already exists, calculates again. nCALC tells the two cases apart, so it must be 0
 * while no result stands.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "coil_springs/window.h"
#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/fitted_text.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace coil_springs {
namespace {

namespace names = fw::names;
using pm::ControlKind;

// Has to agree with the number of buttons the lister places beside its rows.
constexpr int kWindowAdoptButtons = 50;
constexpr int kSideListLast = 120;

// The window's choices; its description belongs to the program.
struct WindowState {
    // Neither this pointer nor the form is owned here; both are set by design and must outlive the
    // window's use.
    const SpringWindow* springWindow = nullptr;
    pm::Page* form = nullptr;
    std::vector<int> choice;  // per group, 0: none
    // Table column the chosen order sorts by, 0 while no order is chosen.
    int sortColumn = 0;
    int adopted = 0;
    bool quiet = false;  // option clicks only record the choice
};

WindowState& state() {
    static WindowState s;
    return s;
}

// Keeps the description, the form and the number of groups, so the window can go on being used
// after the reset.
void clearState() {
    WindowState& s = state();
    s.choice.assign(s.choice.size(), 0);
    s.sortColumn = 0;
    s.adopted = 0;
    s.quiet = false;
}
RESETS_ENTRY("coil_springs window", resets::Layer::Modules, &clearState);

// Needs design to have run, since the pointer is null before that.
const SpringWindow& springWindow() { return *state().springWindow; }

// Gives null before design has run, so callers test the result before using it.
pm::Control* ctl(std::string_view name, int index = -1) {
    return state().form ? state().form->find(name, index) : nullptr;
}

int rows() { return static_cast<int>(springWindow().rows.size()); }

// ---- design ----

void addOptionGroup(pm::Page& p, const OptionGroup& g) {
    constexpr double kPitch = 4.5, kTopGap = 4.5;
    auto& frame = p.add(ControlKind::Frame, std::string(g.frame));
    frame.setText(std::string(g.word));
    const int n = static_cast<int>(g.captions.size());
    // Five captions make a frame 4.5 + 22.5 + 1.5 = 28.5 high.
    frame.move(g.left, g.top, g.width, kTopGap + kPitch * n + 1.5);
    // Button numbers start at 1 while captions start at 0, which leaves 0 free to mean that
    // nothing is chosen.
    for (int i = 1; i <= n; ++i) {
        auto& o = p.add(ControlKind::OptionButton, std::string(g.buttons), i);
        o.setText(std::string(g.captions[static_cast<std::size_t>(i - 1)]));
        o.setContainer(std::string(g.frame));
        o.move(2, kTopGap + kPitch * (i - 1), g.width - 3, 4);
    }
}

// The buttons start hidden; Inp_Opt_Next shows the calculate button once the inputs are complete.
void addButtons(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(springWindow().calcLeft, springWindow().calcTop, 18, 7);
    calc.setVisible(false);
    auto& pause = p.add(ControlKind::CommandButton, names::cmdPause);
    pause.setText("Pause");
    pause.move(springWindow().calcLeft, springWindow().calcTop + 9, 18, 6);
    pause.setVisible(false);
    auto& draw = p.add(ControlKind::CommandButton, names::cmdDraw);
    draw.setText("作図");
    draw.move(springWindow().calcLeft, springWindow().calcTop + 17, 18, 6);
    draw.setVisible(false);
}

// Label and buttons stay hidden until a listing with adoption moves them beside its rows.
void addAdoptOptions(pm::Page& p) {
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.setVisible(false);
    fw::addRowOptions(p, std::string(names::optUse), kWindowAdoptButtons, 14, 80);
}

void addSideList(pm::Page& p) {
    for (int i = 0; i <= kSideListLast; ++i) {
        auto& l = p.add(ControlKind::Label, names::lblOOF, i);
        l.setAutoSize(true);
        l.move(206, fw::kLabelGridTop);
    }
}

// ---- guidance ----

std::function<void(const std::string&, fw::GuideLines&)> chooseLines(std::string word) {
    // The word is moved into the closure because the guide table calls it long after this function
    // has returned.
    return [word = std::move(word)](const std::string&, fw::GuideLines& g) {
        g(1) = word + " を 指定して下さい";
        g(3) = "ﾏｳｽの矢印を " + word + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
    };
}

// The table is kept between calls and built again when another description has been set. Its group
// entries use the same keys Inp_Opt_Next passes to Sousa, so a key changed in a description
// changes in both places.
const fw::GuideTable& guideTable() {
    static fw::GuideTable table;
    static const SpringWindow* built = nullptr;
    if (built != state().springWindow) {
        built = state().springWindow;
        table = fw::GuideTable{.entries = {fw::inputRowGuide(*state().form, {.defaults = fw::DefaultText::Signed})},
                               .title = "Private Sub Sousa"};
        for (const OptionGroup& g : springWindow().groups)
            table.entries.push_back({.key = g.key, .focusToEsc = true, .lines = chooseLines(std::string(g.word))});
        table.entries.push_back({.key = springWindow().resultGuide, .focusToEsc = true, .lines = chooseLines("採用")});
        table.entries.push_back(
            {.key = "End_Inp",
             .focusToEsc = true,
             .lines = fw::fixedLines({std::string("数値の変更がなければ 計算") + " を ｸﾘｯｸして下さい"})});
        table.entries.push_back(
            {.key = "optUse",
             .focusToEsc = true,
             .lines = fw::fixedLines({std::string("変更ががなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい"})});
    }
    return table;
}

// ---- input ----

bool refused(const RowCheck& c, float v) {
    // Infinite and not-a-number values are turned away even for a row that refuses nothing else.
    if (!std::isfinite(v)) return true;
    switch (c.refuse) {
        case RowCheck::Refuse::Never: return false;
        case RowCheck::Refuse::Negative: return v < 0;
        case RowCheck::Refuse::NotPositive: return v <= 0;
    }
    return false;
}

// Handles Enter in a value box: the text is read, written back in its eight-digit form, checked,
// and then the next missing input is sought. A refused or unconfirmed value ends the handling
// there, so no calculation starts from it.
void inputRowEnter(int i) {
    fw::PubObj = state().form;
    pm::Control* b = ctl(names::txtInp, i);
    if (!b || i < 1 || i > rows()) return;
    fw::beginRowEntry(*b, i);
    const float v = fw::CSng(fw::Val(b->text()));
    fw::setFittedText(*b, fw::Str_Keta8(v));
    const RowCheck& c = springWindow().rows[static_cast<std::size_t>(i - 1)].check;
    if (refused(c, v)) {
        fw::refuseAsTyped(i, v);
        return;
    }
    // Refusal above is final, while this range merely asks: with limits 1 and 1000, a value of
    // 1200 goes on once the user confirms it.
    if (c.asks && (v < c.quietLow || v > c.quietHigh) && !fw::confirmUnusual(i, v)) return;
    Inp_Opt_Next();
}

// Takes the group's position and the button number. The choice and sort column are recorded first,
// because the listing and Inp_Opt_Next read them.
void optionClick(int g, int i) {
    fw::PubObj = state().form;
    WindowState& s = state();
    s.choice[static_cast<std::size_t>(g)] = i;
    if (g == springWindow().orderGroup) {
        const auto& cols = springWindow().orderColumns;
        // With columns {3, 6, 14, 15, 1}, button 5 sorts by column 1; a button beyond the list
        // leaves the table unsorted.
        s.sortColumn = i >= 1 && i <= static_cast<int>(cols.size()) ? cols[static_cast<std::size_t>(i - 1)] : 0;
    }
    // Lets chooseQuietly set a button in the middle of a calculation without starting a listing or
    // another calculation.
    if (s.quiet) return;
    // A new order needs no new scan, so existing rows are just listed again. Clicks in the other
    // groups go on to Inp_Opt_Next, which calculates afresh.
    if (g == springWindow().orderGroup && fw::nCALC != 0) {
        listTable(true);
        return;
    }
    Inp_Opt_Next();
}

void optUseClick(int i) {
    fw::PubObj = state().form;
    state().adopted = i;
    adoptRow(i, Sousa, [] { listTable(true); });
}

void calcClick() {
    fw::PubObj = state().form;
    if (springWindow().calc) springWindow().calc();
}

void startUp(int) {
    fw::Start_Up(*state().form, fw::StartUpSteps{
                                    .program = springWindow().program,
                                    .settings =
                                        [] {
                                            fw::rowsWithDefaults(rows());
                                            fw::Tbl_X0 = 20;
                                            fw::Tbl_Y0 = 80;
                                        },
                                    .title = springWindow().title + std::string(20, ' ') + "( 重力 単位 )",
                                    .reset = resetWindow,
                                });
}

void wire(pm::Page& p) {
    p.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter});
    // The group number is captured by value, since the loop variable is gone by the time a click
    // arrives.
    for (std::size_t g = 0; g < springWindow().groups.size(); ++g)
        p.on(pm::Event::Click, std::string(springWindow().groups[g].buttons),
             [g = static_cast<int>(g)](int i) { optionClick(g, i); });
    p.on(pm::Event::Click, names::optUse, optUseClick);
    p.on(pm::Event::Click, names::cmdCalc, [](int) { calcClick(); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { menu(n); });
}

void fillDefaults() {
    for (int i = 1; i <= rows(); ++i) setRowText(i, fw::Str_Keta8(fw::Inp_Def(i)));
}

// Sets the buttons a sample names, each running its click.
void choose(const std::vector<int>& buttons) {
    // A 0 leaves its group untouched, and a list shorter than the groups is allowed.
    for (std::size_t g = 0; g < buttons.size() && g < springWindow().groups.size(); ++g)
        if (buttons[g] > 0)
            if (pm::Control* o = ctl(springWindow().groups[g].buttons, buttons[g])) {
                // A button already set raises no click: its choice is made all the same.
                if (o->value() != 0)
                    optionClick(static_cast<int>(g), buttons[g]);
                else
                    o->setValue(1);
            }
}

}  // namespace

void design(pm::Page& form, const SpringWindow& windowSpec) {
    WindowState& s = state();
    // Description and form are stored before anything is built, because the helpers below read
    // them through springWindow() and state().
    s.springWindow = &windowSpec;
    s.form = &form;
    s.choice.assign(windowSpec.groups.size(), 0);
    fw::designMainWindow(form);
    // The first entry is the heading line; the description's rows follow it in order, which fixes
    // the row numbers used by rowValue and setRowText.
    std::vector<fw::InputTableRow> table{{"項目", "数値", "単位"}};
    for (const InputRow& r : windowSpec.rows) table.push_back({r.caption, r.value, r.unit});
    fw::addInputTable(form, table,
                      // The value boxes hold an eight-digit value in E notation.
                      {.left = 105.8, .top = 9.5, .captionWidth = 25.4, .valueWidth = 22.6, .unitWidth = 14});
    for (const OptionGroup& g : windowSpec.groups) addOptionGroup(form, g);
    addButtons(form);
    addAdoptOptions(form);
    fw::addReferenceBox(form, 176, 176, 28);
    addSideList(form);
    static const char* const kMenu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力", "       Sample", "       Sample 2",
                                        "　     Read Me", "       印刷",   "       終了"};
    fw::addMenu(form, names::mnu_Form1, kMenu);
    wire(form);
}

pm::Page& window() { return *state().form; }
const SpringWindow& windowSpec() { return springWindow(); }

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

// Asks for one thing at a time: first the option groups marked as asked, then empty value boxes,
// last the table order. If the values are filled in but no order is chosen, the order guide
// appears; clicking an order button then leads back here and on to the calculate button.
void Inp_Opt_Next() {
    const WindowState& s = state();
    for (std::size_t g = 0; g < springWindow().groups.size(); ++g) {
        // The order group is passed over here because it has its own turn after the values.
        if (static_cast<int>(g) == springWindow().orderGroup || !springWindow().groups[g].asked) continue;
        if (s.choice[g] == 0) {
            Sousa(std::string(springWindow().groups[g].key));
            return;
        }
    }
    if (fw::focusFirstEmptyRow(window(), rows())) return;
    if (s.sortColumn == 0) {
        Sousa(std::string(springWindow().groups[static_cast<std::size_t>(springWindow().orderGroup)].key));
        return;
    }
    // With a result on the page, a changed input calculates at once instead of waiting for the
    // button.
    if (fw::nCALC != 0) {
        calcClick();
        return;
    }
    Sousa("End_Inp");
    showControl(names::cmdCalc, true);
}

// Counters go to 0 first, so clicks that follow neither list nor calculate from the previous
// result. Sizing the choices from the description also suits a change in the number of groups.
void resetWindow() {
    fw::PubObj = state().form;
    WindowState& s = state();
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    s.adopted = 0;
    s.choice.assign(springWindow().groups.size(), 0);
    s.sortColumn = 0;
    fw::Cls_Use_Pub(window());
    // This rule empties the value boxes and leaves the buttons; the other branch clears the
    // buttons and leaves the values.
    if (springWindow().reset == ResetRule::ValuesKeepOptions) {
        for (int i = 1; i <= rows(); ++i) {
            setRowText(i, "");
            if (pm::Control* caption = ctl(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
        }
    } else {
        for (const OptionGroup& g : springWindow().groups)
            for (int i = 1; i <= static_cast<int>(g.captions.size()); ++i)
                if (pm::Control* o = ctl(g.buttons, i)) o->setValue(0);
    }
    if (springWindow().figure) springWindow().figure();
    Sousa(springWindow().firstGuide);
}

// The commands stand in the order of the kMenu captions after the heading, so an entry added to
// one list must be added to the other at the same place.
void menu(int n) {
    fw::runMenu(window(),
                {.commands = {resetWindow,
                              [] {
                                  // The reset sets nCALC to 0, so the clicks raised by choose
                                  // cannot calculate halfway; the one calculation comes at the end
                                  // with all the inputs in place.
                                  resetWindow();
                                  fillDefaults();
                                  choose(springWindow().sample);
                                  calcClick();
                              },
                              [] {
                                  resetWindow();
                                  fillDefaults();
                                  choose(springWindow().sample2);
                                  // Shown directly because this sample may leave groups unset, as
                                  // the extension designer's does, and Inp_Opt_Next would then
                                  // stop to ask for them. The calculation falls back on default
                                  // shape and order buttons.
                                  showControl(names::cmdCalc, true);
                                  Sousa("End_Inp");
                                  showControl(names::fraRef, false);
                              },
                              [] {
                                  if (springWindow().readMe) springWindow().readMe();
                              },
                              [] { fw::Printer_Print(); }, [] { fw::endProgram(); }},
                 .hidesReference = true},
                n);
}

float rowValue(int i) {
    pm::Control* b = ctl(names::txtInp, i);
    return fw::boxValue(b);
}

void setRowText(int i, const std::string& text) {
    if (pm::Control* b = ctl(names::txtInp, i)) fw::setFittedText(*b, text);
}

// Reads the buttons themselves and not the recorded choice. Returns the number of the first button
// set, or 0 when none is set or the group does not exist.
int chosen(int g) {
    if (g < 0 || g >= static_cast<int>(springWindow().groups.size())) return 0;
    const OptionGroup& group = springWindow().groups[static_cast<std::size_t>(g)];
    for (int i = 1; i <= static_cast<int>(group.captions.size()); ++i)
        if (pm::Control* o = ctl(group.buttons, i); o && o->value() != 0) return i;
    return 0;
}

// Records the choice and, for the order group, the sort column, with no listing or guide
// following. Both paths end in optionClick, which sees the quiet flag; it must be cleared
// afterwards or later clicks by the user would do nothing more than record.
void chooseQuietly(int g, int i) {
    if (g < 0 || g >= static_cast<int>(springWindow().groups.size())) return;
    WindowState& s = state();
    s.quiet = true;
    if (pm::Control* o = ctl(springWindow().groups[static_cast<std::size_t>(g)].buttons, i)) {
        if (o->value() != 0)
            optionClick(g, i);
        else
            o->setValue(1);
    }
    s.quiet = false;
}

int sortColumn() { return state().sortColumn; }

// The form is made current first because the lister finds the adopt buttons through PubObj.
bool listTable(bool adopt) {
    fw::PubObj = state().form;
    return listResults(springWindow().listing, state().sortColumn, adopt);
}

void focusEsc() {
    if (pm::Control* esc = ctl(names::txtEsc)) window().setFocus(*esc);
}

void showControl(std::string_view name, bool visible, int index) {
    if (pm::Control* c = ctl(name, index)) c->setVisible(visible);
}

// Returns 0 after the message, which the caller takes as the sign to stop.
int gradeOrMessage(int group) {
    const int grade = chosen(group);
    if (grade == 0) svc::services().msgBox("線材 材質 が 指定されていない", svc::kOkOnly, "Private Sub Calc");
    return grade;
}

// The button number is the grade itself. wireList reads stress column 2 * grade and shearModulus
// gives 7000 from grade 3 on, so the captions cannot be reordered freely.
OptionGroup wireGradeGroup() {
    return {.key = "ZAI",
            .word = "線材 材質",
            .frame = "fraZAI",
            .buttons = "optZAI",
            .captions = {"SWP A", "SWP B", "SUS A", "SUS B"},
            .left = 83.6,
            .top = 8.5,
            .width = 20};
}

// Captions must come in the same order as the window's orderColumns, as a button's position picks
// its column.
OptionGroup tableOrderGroup(std::vector<std::string_view> captions, double left) {
    return {.key = "Narabi",
            .word = "表示",
            .frame = "fraNarabi",
            .buttons = "optNarabi",
            .captions = std::move(captions),
            .left = left,
            .top = 8.5,
            .width = 29};
}

void clearFigure() {
    fw::Cls_Use_Pub(window());
    // These values are shared by all drawing, and ones left over from another figure would carry
    // into the next.
    drawing::Ko = 1;
    drawing::Xoo = 0;
    drawing::Yoo = 0;
    drawing::Aoo = 0;
}

}  // namespace coil_springs
