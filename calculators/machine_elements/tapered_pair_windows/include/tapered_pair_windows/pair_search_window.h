#pragma once
#include <array>
#include <span>
#include <string>
#include <utility>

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

// The notes beside a search that climbs the catalog with a display time.
inline constexpr const char* kClimbNotes[] = {"(21)のLhの小さい方の",   "軸受登録No.を変えて計算中",
                                              "指定された表示時間毎に", "計算結果を表示中です",
                                              "終了のボタンが出るまで", "お待ち下さい",
                                              "お急ぎの時は表示時間を", "0 にして下さい"};

inline constexpr const char* kSearchMenu[] = {
    "(ﾒﾆｭ-ﾊﾞｰ)",   "       再入力",        "       Sample", "       さぐり計算(Sample)",
    "　     公式", "      所要寿命の目安", "       印刷",   "       終了"};

// What one program makes of the window. The defaults describe the plain
// pair search; a program states only where it differs.
struct PairSearchTwin {
    const fw::Program* program;
    pm::Page* form;
    std::span<const PairRow> rows;  // rows 1.. (row 0 the headings)
    LoadInput load = LoadInput::Radial;
    // The arrangement and the type as set at design are kept by the reset
    // (else both are chosen afresh after every reset).
    bool choicesKept = false;
    const char* typeFrameCaption = "2個の軸受";
    const char* arrangementFrameCaption = "軸受 配置";
    std::array<const char*, 6> waitCaptions = {" 0", " 1", " 3", " 5", "10"};  // end at the first empty one
    int waitPreset = 1;                                                        // optWait(1..5) set at design
    int waitAfterReset = 1;                            // the reset sets this option (0: leaves the choice)
    bool calcHidesWaitFrame = true;                    // shown while searching, hidden after
    bool tableEveryPair = false;                       // every pair's table (else only the pair found)
    bool combinedLife = false;                         // the required life is the pair's combined life
    std::span<const char* const> notes = kClimbNotes;  // lblRem(0..) shown while searching with a display time
    std::span<const char* const> menu = kSearchMenu;   // mnu_Form1(0..7)
    SecondSample secondSample = SecondSample::ThreeSeconds;
    bool chkNextHidesEnd = false;
    bool pairNotes = true;  // scale, lock-nut and preload notes after the figure
    NotePlaces notePlaces = {.scale = {136, 146}, .preloadLinesY = {151, 156, 161, 168}};
    FigurePlace figure = {};
};

// The values a calculation reads from the rows.
struct PairInputs {
    float U12 = 0, Fr = 0, xFr = 0, Fa = 0, preload = 0;
    float bore1 = 0, bore2 = 0, torque = 0, pcd = 0;
    float speed = 0, life = 0;
};

class PairSearchWindow {
public:
    explicit PairSearchWindow(PairSearchTwin twin) : twin_(std::move(twin)) {}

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

    const PairSearchTwin twin_;
};

}  // namespace tapered_pair
