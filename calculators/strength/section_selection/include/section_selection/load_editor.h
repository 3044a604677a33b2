#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "fw/control_names.h"
#include "fw/table.h"
#include "value_pages/value_pages.h"

namespace pm {
class Page;
}

// The load editor of the section windows: the load-kind frame fraTyp with
// optTyp(1..3), the load frame fraInp_E with txmInp_E / txtInp_E(1..3), the
// load list E_ / E_Txt rows 1..Ei_MAX (column 0 kind 1 concentrated,
// 2 distributed, 3 moment; 1 magnitude; 2 position, a distributed load's
// start; 3 range), the printed load table at (120, 10) with a delete option
// optCut(i) beside each row, and the loads drawn on the window's beam sketch.
// A list longer than the space above the window's buttons and result list is
// shown in pages, turned with the suite's page options (fraPrint, optPrint).
namespace section_selection {

// The names of the controls the editor works with: the framework's, and the
// load-kind frame and options every section window has.
namespace names {
using namespace fw::names;
inline constexpr fw::ControlName fraTyp{"fraTyp"};
inline constexpr fw::ControlName optTyp{"optTyp"};
}  // namespace names

// Most loads a list holds: the solvers' result tables have rows for 30.
inline constexpr int kMaxLoads = 30;
// The delete options optCut(1..50) the editor designs beside the table.
inline constexpr int kCutOptions = 50;

// The load kind last chosen with optTyp (1..3; anything else: none yet) and
// the start of the distributed load being entered. Form-level state of the
// one section window of a program: its reset decides what Load_Typ becomes.
extern int16_t Load_Typ;
extern float E_Start;

// A beam on two supports with overhangs (positions from the left end, length
// beam_si::U15) or a cantilever (positions from the fixed end, length U45).
enum class BeamKind { TwoSupports, Cantilever };

// The window the editor works in and the routines of that window it calls.
struct LoadEditorWindow {
    pm::Page* form = nullptr;
    BeamKind beam = BeamKind::TwoSupports;
    std::function<void(const std::string& key)> sousa;  // the window's guidance
    std::function<void()> sketch;                       // Beam_Sketch: clears the page, draws the beam
    std::function<void()> nextInput;                    // Next_Input, after a load is deleted
    // Cantilever positions: a concentrated load at the clamp refused (the
    // cheapest-section window) or taken by the wall (the family check); a
    // position behind the clamp passed over or asked about like one beyond
    // the free end.
    bool refusePointLoadAtClamp = true;
    bool askBehindClamp = false;
    // The magnitude box's caption for each kind 1..3.
    std::array<const char*, 3> magnitudeCaptions{"負荷 N", "負荷 N/m", "負荷 N*m"};
    // What a turn of the load pages draws again: the whole page of the
    // window (sketch, loads and a result list shown). Null: the loads alone.
    std::function<void()> redraw{};
};

// Rows of the load list on one page: the table stays above the window's
// buttons, its result list and the note over that list.
inline constexpr value_pages::Split kLoadPageSplit{10, 10};

class LoadEditor {
public:
    explicit LoadEditor(LoadEditorWindow window) : window_(std::move(window)) {}

    // The handlers of optTyp, txtInp_E and optCut on the window; also points
    // the framework's load-box guidance at the window's own.
    void wire() const;

    // optTyp(k) Click: kind k once the beam's length box is filled (else
    // "梁の寸法 を 入力して下さい"), its captions and fields, the focus in
    // the magnitude box.
    void chooseKind(int k) const;
    // Enter in txtInp_E(j): the field checked; a complete load appended to
    // E_ and listed.
    void enterField(int j) const;
    // GotFocus / LostFocus of txtInp_E(j).
    void fieldGotFocus(int j) const;
    void fieldLostFocus(int j) const;
    // List_Load: the sketch, then E_ sorted by kind and printed with its
    // delete options.
    void listLoads() const;
    // optCut(i) Click: load i deleted, the list redrawn, the next input.
    void cut(int i) const;
    // optPrint(option) Click: the first or the next page of the load list,
    // the window drawn again.
    void turnPage(int option) const;
    // A list emptied by the window's reset: its first page, the page
    // options hidden.
    void clearPages() const;

private:
    bool checkField(int j, float v) const;
    bool checkRange(float v) const;
    void appendLoad() const;

    LoadEditorWindow window_;
    // The page of the load list shown.
    mutable value_pages::Pages pages_{kLoadPageSplit};
};

// Deletes row i of the load list (Ei_MAX >= i >= 1): later rows of E_ and
// E_Txt move up one row (columns 0..nInp_E), the freed last row of E_,
// E_Txt, O_ and O_Txt is cleared and Ei_MAX decreases; then the window's
// load list and next input. A row outside 1..Ei_MAX changes nothing.
void optCut_Click(int i, const std::function<void()>& listLoads, const std::function<void()>& nextInput);

// The loads of E_ rows 1..Ei_MAX on the window's beam sketch (model line
// y 150 from x 20; the beam `length` mm drawn 80 mm long, its right end at
// `rightEnd`): arrows, bands and arcs, the largest of each kind 6 mm, and a
// thin line out to a load placed beyond either end. A length of 0 or less
// draws nothing.
void drawSketchLoads(float length, float rightEnd);

// The cantilever's two views on the window: the schematic on y 170 (wall,
// beam and its length row's dimension, which starts at x
// `schematicDimensionStart`) and the beam on y 150 with its length
// beam_si::U45 and the loads of E_ (drawSketchLoads). A length that is not a
// positive finite number draws the walls and the beam lines only.
void drawCantileverSketch(float schematicDimensionStart = 20);

// Where and from which list drawSketchLoads draws: rows 1..count of a load
// table laid out as E_ (kind, magnitude, position, range), the beam's left
// end at leftEnd, drawnLength long, on model line beamY.
struct SketchLoads {
    const fw::Table2<float>* loads = nullptr;  // null: E_ rows 1..Ei_MAX
    int count = 0;
    float leftEnd = 20, drawnLength = 80, beamY = 150;
    // The magnitude of each kind 1..3 drawn full size, for several lists
    // drawn to one scale; 0: the largest of the list.
    std::array<float, 4> largest{};
};
void drawSketchLoads(float length, float rightEnd, const SketchLoads& layout);
// How far below the beam line, page mm, drawSketchLoads with this layout
// draws (an upward load's arrow or band, a moment's arc and centre lines);
// 0 when nothing goes below it. A caller keeps its texts under the beam
// (the lengths) further down than this.
float sketchLoadsDepth(float length, const SketchLoads& layout);

// The editor's controls as a section window's design places them.
struct LoadEditorDesign {
    std::array<const char*, 3> kindCaptions{"集中  負荷", "等分布負荷", "ﾓ-ﾒﾝﾄ負荷"};  // optTyp(1..3)
    const char* momentNote = "ﾓ-ﾒﾝﾄ負荷は左廻りがﾌﾟﾗｽ";                                // lblRem(1)
    double loadFrameLeft = 46;                                                         // fraInp_E (top 77)
    double positionNoteLeft = 70;                                                      // lblRem(2) (top 95)
    double pagesLeft = 130, pagesTop = 64;  // fraPrint, the load list's page options
};
// Adds fraTyp, optTyp(1..3), fraInp_E, txmInp_E / txtInp_E(1..3),
// lblRem(1..2), lblCut, optCut(1..50) and the page options.
void addLoadEditorControls(pm::Page& page, const LoadEditorDesign& design = {});

}  // namespace section_selection
