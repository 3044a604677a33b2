#pragma once
#include <array>
#include <span>
#include <string>

#include "fw/program.h"
#include "pm/page.h"
#include "tapered_pair_windows/pair_figure.h"
#include "tapered_pair_windows/pair_rows.h"

// The window that searches a pair of tapered roller bearings for a shaft
// with one radial load and an axial load: input rows, the arrangement and
// type choices, the display time, the search showing the comparison table,
// the drawing of the pair found, and the menu (mark, 再入力, two samples,
// formula sheet, required-life tables, 印刷, 終了). Three programs are this
// one window; their twin holds what differs.
namespace tapered_pair {

// The rows a calculation reads: U12, the load (radial load or torque),
// xFr, Fa, the preload; then either the two minimum bores or the
// sprocket's pitch circle diameter; the speed and the required life.
enum class LoadInput { Radial, TorqueAndPcd };

// Where the notes written after a search stand (page mm).
struct NotePlaces {
    std::array<float, 2> scale;          // "Scale = 1 / "
    std::array<float, 4> preloadLinesY;  // the preload note's three lines and its blue fourth, at x 131
};

// What the menu's entry 3 does before the calculation.
enum class SecondSample {
    DefaultsOnly,  // defaults, Fa 0, the calculate button shown: no calculation
    ThreeSeconds,  // the display time set to 3 s, the frame shown, then calculated
    FrameShown,    // the display-time frame shown, then calculated
};

struct PairSearchTwin {
    const fw::Program* program;
    pm::Page* form;
    std::span<const PairRow> rows;  // rows 1.. (row 0 the headings)
    LoadInput load;
    // The arrangement and the type as set at design are kept by the reset
    // (else both are chosen afresh after every reset).
    bool choicesKept;
    const char* typeFrameCaption;
    const char* arrangementFrameCaption;
    std::array<const char*, 6> waitCaptions;  // the options end at the first empty one
    int waitPreset;                      // optWait(1..5) set at design
    int waitAfterReset;                  // the reset sets this option (0: leaves the choice)
    bool calcHidesWaitFrame;             // shown while searching, hidden after
    bool tableEveryPair;                 // every pair's table (else only the pair found)
    std::span<const char* const> notes;  // lblRem(0..) shown while searching with a display time
    std::span<const char* const> menu;   // mnu_Form1(0..7)
    SecondSample secondSample;
    bool chkNextHidesEnd;
    bool pairNotes;  // scale, lock-nut and preload notes after the figure
    NotePlaces notePlaces;
    FigurePlace figure;
};

// The values a calculation reads from the rows.
struct PairInputs {
    float U12 = 0, Fr = 0, xFr = 0, Fa = 0, preload = 0;
    float bore1 = 0, bore2 = 0, torque = 0, pcd = 0;
    float speed = 0, life = 0;
};

class PairSearchWindow {
public:
    explicit PairSearchWindow(const PairSearchTwin& twin) : twin_(twin) {}

    const PairSearchTwin& twin() const { return twin_; }
    // Form1's controls and handlers.
    void design(pm::Page& page) const;

    void Re_Input() const;
    void Chk_Next() const;
    void Calc_Pair_T() const;
    void Sousa(const std::string& key) const;
    void menu(int n) const;
    void inputRowEnter(int i) const;

    // The rows as the calculation reads them (Fr from torque and PCD).
    PairInputs readInputs() const;

private:
    pm::Page& form() const { return *twin_.form; }
    int rowCount() const { return static_cast<int>(twin_.rows.size()); }
    int lifeRow() const { return rowCount(); }
    void wire(pm::Page& page) const;
    void clearPage() const;
    void heading() const;
    int arrangement() const;
    int pairType() const;
    void show(std::string_view name, int index, bool visible) const;
    void colourAxialRow(float v) const;
    void fillDefaults() const;
    void notesAfterFigure(const PairInputs& in, float Ko) const;
    void finish() const;

    const PairSearchTwin& twin_;
};

}  // namespace tapered_pair
