/*
 * Sets up the shared pair search window for a choice by combined life. The rows, note and menu
 * defined here go into one description, kWindow, whose design function builds the page of Form1.
 * The switches in that description are what set this search apart from one that judges each
 * bearing alone.
 */
#include "cone_duo_total.h"
#include "program.h"

namespace cone_duo_total {
namespace {

using tapered_pair::kNone;
using tapered_pair::PairRow;

// The axial load keeps its sign: it says which bearing takes it.
// clang-format off
const PairRow kRows[] = {
    {" U12 軸受 間隔",       "170",  "mm",  false, 26.5f,  false, kNone, 27,     500},
    {" Fr  ﾗｼﾞｭｱﾙ荷重",      "1040", "kgf", false, -kNone, true,  kNone, -kNone, 10000, true, true},
    {" xFr ﾗｼﾞｭｱﾙ荷重位置",  "70",   "mm",  false, -kNone, false, kNone, -100,   500},
    {" Fa  ｱｷｭｼｬﾙ荷重",      "0",    "kgf", false, -kNone, false, kNone, -kNone, 10000, true},
    {" ﾅｯﾄ 締め付け力",      "0",    "kgf", false, 0,      false, kNone, -kNone, 2000},
    {" 左軸受 内径 min",     "0",    "mm",  false, -kNone, false, 75},
    {" 右軸受 内径 min",     "0",    "mm",  false, -kNone, false, 75},
    {" 回転速度",            "2000", "rpm", false, 0,      true,  kNone, 10,     2000},
    {" 所要 総合寿命時間",   "8700", "h",   false, 0,      true,  kNone, 100,    30000},
};
// clang-format on

constexpr const char* kNotes[] = {
    "指定された表示時間毎に計算結果を表示中です　　　　　　　　　　　　終了のボタンが出るまでお待ち下さい　　　"
    "　　　　　　　　　　　　　お急ぎの時は表示時間を0 にして下さい"};

constexpr const char* kMenu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",   "       再入力",        "       Sample", "       Sample 2",
                                 "　     公式", "      所要寿命の目安", "       印刷",   "       終了"};

// Under combinedLife the required hours apply to the pair, which lasts less than either bearing:
// two equal lives give 2^(-8/9), about 0.54, of one, so 8700 h each would make only some 4700 h
// together. DefaultsOnly makes the second sample fill in the rows without calculating.
const tapered_pair::PairSearchWindow kWindow{{
    .program = &kProgram,
    .form = &Form1,
    .rows = kRows,
    .choicesKept = true,
    .typeFrameCaption = "2個のﾍﾞｱﾘﾝｸﾞ",
    .waitPreset = 3,
    .waitAfterReset = 0,
    .calcHidesWaitFrame = false,
    .tableEveryPair = true,
    .combinedLife = true,
    .notes = kNotes,
    .menu = kMenu,
    .secondSample = tapered_pair::SecondSample::DefaultsOnly,
    .pairNotes = false,
}};

}  // namespace

const tapered_pair::PairSearchWindow& window() { return kWindow; }

// Must stay below kWindow, which its design function uses.
pm::Page Form1("Form1", [](pm::Page& p) { kWindow.design(p); });

}  // namespace cone_duo_total
