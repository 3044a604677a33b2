#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "fw/program.h"
#include "pm/page.h"
#include "section_selection/adopted_section_page.h"
#include "section_selection/load_editor.h"

// The cheapest-section window of the section pickers: input rows (lengths
// and the three allowances), the load editor with its sketch and table, the
// search button, the result list by material or by price with its adopt
// options, the drawing button of the adopted section, the guidance lines, a
// menu (mark, 再入力, Sample, Read Me, 印刷, 終了) and the read-me page. The
// two pickers (beam on two supports, cantilever) are this one window; their
// twin description holds what differs.
namespace section_selection {

// Form-level state of the one section window of a program.
extern float Sm_max, Y_max, Sr_max;  // allowable stress N/mm^2, deflection mm, slenderness
extern int16_t Sort_Mode;            // result list: 1 by material family, 2 by price
extern int16_t Last_Mnu;             // last menu entry chosen, stored after its work

// One input row: caption box above value box, its design default, where it
// stands, the variable it fills and its rules.
struct SelectionRow {
    const char* caption;
    const char* design;  // the default, taken into Inp_Def by Form_Ini
    double captionLeft, captionTop, boxLeft, boxTop;
    bool inAllowanceFrame;
    float* target;
    bool zeroRefused;        // 0 is refused with Inp_NG (a length)
    float (*zeroBecomes)();  // what 0 is replaced by; null: 0 is stored
    float (*least)();        // accepted without asking from least() to most() (null: any value)
    float (*most)();
    bool replacementSigned;  // the replacement is written with Str's leading blank
};

// The read-me page: its nineteen lines (title, fifteen body lines, the
// heading of the data and two lines) in one size, with the gap before each.
struct ReadMeStyle {
    double size;  // body size; headings bold and underlined in it
    std::array<float, 19> gaps;
    const char* line12;  // the twelfth line: the program's light weight, or mass
};

struct SelectionTwin {
    const fw::Program* program;
    pm::Page* form;      // Form1
    pm::Page* drawPage;  // the adopted-section page the draw button opens
    const AdoptedSectionVariant* adopted;
    BeamKind beam;
    std::span<const SelectionRow> rows;
    int sketchRow;               // the row whose Enter redraws the sketch
    float* lengthZeroedByReset;  // the length the reset clears so the sketch is bare
    void (*sketch)();            // Beam_Sketch
    void (*search)(float& Sm_max, float& Y_max, float& Sr_max);
    // Design texts and places.
    LoadEditorDesign editor;
    const char* drawCaption;              // cmdDraw
    const char* resultNoteLabel;          // lblRes(2)'s design caption, shown with the list; null: notes on the page
    bool timerEnabled;                    // Timer1 hides guidance lines 5..9 every 2 s
    std::span<const char* const> menu;    // mnu_Form1(0..)
    std::array<int16_t, 8> resultWidths;  // columns 1..7 of the result list (0 unused)
    // Behaviour.
    bool resetClearsLoadKind;     // Clr_Input sets Load_Typ -2
    bool resetShowsPositionNote;  // Clr_Input shows lblRem(2)
    const char* inputLoadKey;     // the guidance Input_Load shows
    bool inputLoadHidesListButtons;
    bool searchRereadsRows;  // the search reads every row again from its box
    // The search shows cmdAdd and the order buttons after its walk, even when
    // it keeps nothing; else it parks the focus, unsets the kinds and shows
    // cmdAdd first, and only a printed list shows the order buttons.
    bool searchShowsButtonsAfter;
    bool adoptFocusesEsc;        // adopting parks the focus in txtEsc and names the size in O_Txt(0, 0)
    const char* adoptKey;        // the guidance after an adoption
    bool printKeepsAddButton;    // 印刷 leaves cmdAdd shown (else it is hidden like cmdDraw)
    bool escapeChoosesMaterial;  // Esc on the parked focus clicks cmdPrint(1) while it is usable
    // Sample.
    std::span<const std::array<float, 4>> sampleLoads;
    int sampleDeflectionRow;
    // Guidance texts.
    bool zeroOkOnLengthRows;        // "0 でも　OK" under rows 1 and 3
    void (*rowReference)(int row);  // the reference box lines of input row i
    const char* magnitudeLine;
    std::array<const char*, 4> positionLines;  // by Load_Typ (0: none chosen)
    bool positionMayBeNegativeLine;            // "ﾏｲﾅｽ　でも OK" under the position line
    const char* searchedFirstLine;
    ReadMeStyle readMe;
};

// The window routines, on the twin given once at program start.
class SelectionWindow {
public:
    explicit SelectionWindow(const SelectionTwin& twin);

    const SelectionTwin& twin() const { return twin_; }
    const LoadEditor& editor() const { return editor_; }

    // The design of Form1 (controls, places, handlers).
    void design(pm::Page& page) const;

    void Clr_Input() const;
    void Next_Input() const;
    void Input_Load() const;
    void List_Load() const;
    void Sousa(const std::string& key) const;
    void Calc() const;
    void Print_R() const;
    void Adopt(int row) const;
    void chooseOrder(int k) const;
    void menu(int n) const;
    void Sample() const;
    void Read_Me() const;
    void inputRowEnter(int i) const;

private:
    void wire(pm::Page& form) const;
    void show(std::string_view name, int index, bool visible) const;
    void unsetAdoptOptions(int last) const;
    bool rowsRead() const;
    void carryAdoption(const std::string& size) const;
    void printWindow() const;

    const SelectionTwin& twin_;
    LoadEditor editor_;
};

// The value input row i of `form` holds (0 for an empty box).
float rowValue(const pm::Page& form, int i);
// Whether row i refuses value v outright: not a number, negative, or a 0
// the row cannot take.
bool refusedRowValue(const SelectionRow& row, float v);

}  // namespace section_selection
