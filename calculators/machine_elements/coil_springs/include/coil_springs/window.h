#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "coil_springs/lister.h"
#include "fw/program.h"
#include "pm/page.h"

// The main window of the coil-spring designers: input rows confirmed with
// Enter, option groups, the calculate button, the explanatory figure with
// the result table under it and one adopt button per row, the guide lines,
// the menu (guidance, 再入力, Sample, Sample 2, Read Me, 印刷, 終了). One
// window serves the compression, extension and torsion designers; what
// differs is a SpringWindow.
namespace coil_springs {

// What Enter refuses (with the framework's rejection) and which values it
// takes without asking; others are confirmed with OK / Cancel.
struct RowCheck {
    enum class Refuse { Never, Negative, NotPositive };
    Refuse refuse = Refuse::NotPositive;
    float quietLow = 0, quietHigh = 0;
    bool asks = true;  // false: every value not refused is taken
};

struct InputRow {
    std::string_view caption, value, unit;  // value: the design text, the default
    RowCheck check;
};

// A frame of option buttons buttons(1..n); its caption is the word its
// guide names ("W を 指定して下さい").
struct OptionGroup {
    std::string_view key{};      // guide key, "ZAI"
    std::string_view word{};     // frame caption and guide word, "線材 材質"
    std::string_view frame{};    // "fraZAI"
    std::string_view buttons{};  // "optZAI"
    std::vector<std::string_view> captions{};
    double left = 0, top = 0, width = 24;
    // The next-step routine asks for it before the value boxes.
    bool asked = true;
};

// The wire grade buttons every coil-spring window offers, read by
// gradeOrMessage.
OptionGroup wireGradeGroup();
// The table order buttons "表示" of a coil-spring window, one per caption,
// standing at left.
OptionGroup tableOrderGroup(std::vector<std::string_view> captions, double left);

// What a reset (再入力, and the start of both samples) clears.
enum class ResetRule {
    ValuesKeepOptions,  // the boxes emptied, the buttons left as they show
    OptionsKeepValues,  // every button unset, the boxes kept
};

struct SpringWindow {
    fw::Program program;
    std::string title{};  // caption subject, "機械要素 の 選定    "
    std::vector<InputRow> rows{};
    std::vector<OptionGroup> groups{};
    int orderGroup = 0;               // the group that chooses the table order
    std::vector<int> orderColumns{};  // R_ column of each order button
    std::string firstGuide{};         // the guide after a reset
    std::string resultGuide{};        // the guide after a calculation ("End", "Calc")
    ResetRule reset = ResetRule::ValuesKeepOptions;
    std::vector<int> sample{};   // button chosen in each group by Sample (0: none)
    std::vector<int> sample2{};  // and by Sample 2
    double calcLeft = 176, calcTop = 37;
    std::function<void()> figure{};
    std::function<void()> calc{};
    std::function<void()> readMe{};
    Listing listing{};
};

// Lays out the window from its description and wires its handlers. The
// description is kept by reference: it must live as long as the program.
void design(pm::Page& form, const SpringWindow& springWindow);

// ---- the routines of the window last designed ----
pm::Page& window();
const SpringWindow& windowSpec();
void Sousa(const std::string& key);
void Inp_Opt_Next();
void resetWindow();
void menu(int n);
// Value of box i (0 for a missing box).
float rowValue(int i);
void setRowText(int i, const std::string& text);
// The button set in group g (0: none).
int chosen(int g);
// Sets button i of group g, as a click would, but only recording the
// choice (a calculation choosing its fallback).
void chooseQuietly(int g, int i);
// The table order chosen (its R_ column; 0: none).
int sortColumn();
// The result table with adopt buttons (the order buttons and the adopt
// click list through it); false when there is nothing to list.
bool listTable(bool adopt = true);
// The calculation's closing steps on the window: focus to txtEsc and the
// calculate and pause buttons hidden.
void focusEsc();
void showControl(std::string_view name, bool visible, int index = -1);

// The message of a calculation without a grade; returns the grade (0: none
// chosen, the message shown).
int gradeOrMessage(int group);

// Before an explanatory figure: the page cleared onto the window and the
// drawing kit back at scale 1, origin 0, angle 0.
void clearFigure();

}  // namespace coil_springs
