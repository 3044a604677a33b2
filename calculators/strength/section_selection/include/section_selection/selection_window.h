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

// The reference box of an allowance row: up to three lines, "{}" in a line
// standing for the row's reference value in Str form.
struct AllowanceReference {
    std::array<const char*, 3> lines{};
    float (*value)() = nullptr;
};

// What the program says of its section window. The fields with a value
// here are the design of the window on two supports; the cantilever window
// gives its differences. The result page, the search and the length a reset
// clears follow from the beam; the row whose Enter redraws the sketch is the
// last length row.
struct SelectionTwin {
    const fw::Program* program;
    pm::Page* form;      // Form1
    pm::Page* drawPage;  // the adopted-section page the draw button opens
    BeamKind beam;
    std::span<const SelectionRow> rows;
    void (*sketch)();  // Beam_Sketch
    std::span<const char* const> menu;  // mnu_Form1(0..)
    // Sample.
    std::span<const std::array<float, 4>> sampleLoads;
    int sampleDeflectionRow;
    AllowanceReference deflectionReference;  // of the deflection row (Y_max)
    // Design texts and places.
    LoadEditorDesign editor{};
    const char* drawCaption = "指定材での 応力と撓み作図 ";  // cmdDraw
    const char* resultNoteLabel = nullptr;  // lblRes(2)'s design caption, shown with the list; null: notes on the page
    bool timerEnabled = true;               // Timer1 hides guidance lines 5..9 every 2 s
    std::array<int16_t, 8> resultWidths{0, 27, 8, 7, 6, 8, 8, 8};  // columns 1..7 of the result list (0 unused)
    // Behaviour.
    bool resetClearsLoadKind = false;    // Clr_Input sets Load_Typ -2
    bool resetShowsPositionNote = true;  // Clr_Input shows lblRem(2)
    const char* inputLoadKey = "Input_Inp_E";  // the guidance Input_Load shows
    bool inputLoadHidesListButtons = false;
    bool searchRereadsRows = true;  // the search reads every row again from its box
    // The search shows cmdAdd and the order buttons after its walk, even when
    // it keeps nothing; else it parks the focus, unsets the kinds and shows
    // cmdAdd first, and only a printed list shows the order buttons.
    bool searchShowsButtonsAfter = true;
    bool adoptFocusesEsc = true;         // adopting parks the focus in txtEsc and names the size in O_Txt(0, 0)
    const char* adoptKey = "optUse";     // the guidance after an adoption
    bool printKeepsAddButton = true;     // 印刷 leaves cmdAdd shown (else it is hidden like cmdDraw)
    bool escapeChoosesMaterial = false;  // Esc on the parked focus clicks cmdPrint(1) while it is usable
    // Guidance texts.
    AllowanceReference stressReference{{"応力max は 140 が 普通   最大でも　160"}};  // of the row of Sm_max
    AllowanceReference slendernessReference{{"細長比max は梁の軸方向にｽﾗｽﾄ負荷がある時に必要",
                                             "ｽﾗｽﾄ負荷のある時  max250 がよい",
                                             "ｽﾗｽﾄ負荷のない時　Enter を ｸﾘｯｸ すると 250 が 入力 されます"}};
    bool zeroOkOnLengthRows = true;  // "0 でも　OK" under rows 1 and 3
    const char* magnitudeLine = "負荷 を入力して下さい　　   ﾏｲﾅｽ　でも OK";
    std::array<const char*, 4> positionLines{  // by Load_Typ (0: none chosen)
        "負荷位置の 梁の 左端からの距離", "集中負荷位置の 梁の 左端からの距離",
        "等分布負荷の 始まり位置の 梁の 左端からの距離", "ﾓ-ﾒﾝﾄ負荷位置の 梁の 左端からの距離"};
    bool positionMayBeNegativeLine = true;  // "ﾏｲﾅｽ　でも OK" under the position line
    const char* searchedFirstLine = "追加があれば 追加 を ｸﾘｯｸして下さい";
    ReadMeStyle readMe{.size = 10.5,
                       .gaps = {0, 3, 4, 2, 4, 2, 4, 2, 4, 2, 2, 4, 2, 2, 2, 2, 6, 2, 2},
                       .line12 = "このﾌﾟﾛｸﾞﾗﾑは 重量が軽く 最も安い材料を、"};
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
    bool twoSupports() const { return twin_.beam == BeamKind::TwoSupports; }
    int sketchRow() const;
    void show(std::string_view name, int index, bool visible) const;
    void unsetAdoptOptions(int last) const;
    bool rowsRead() const;
    void carryAdoption(const std::string& size) const;
    void printWindow() const;
    void printList() const;
    void redrawPage() const;

    const SelectionTwin& twin_;
    LoadEditor editor_;
};

// The value input row i of `form` holds (0 for an empty box).
float rowValue(const pm::Page& form, int i);
// Whether row i refuses value v outright: not a number, negative, or a 0
// the row cannot take.
bool refusedRowValue(const SelectionRow& row, float v);

}  // namespace section_selection
