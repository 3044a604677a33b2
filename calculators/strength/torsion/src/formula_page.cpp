/*
 * Prints the page of torsion formulas: a heading, the symbols, then for each section shape a small
 * sketch with its block of text lines beside it. The texts are fixed in blocks(), while the
 * heights come from the FormulaLayout the caller passes, so one set of lines serves several pages.
 * The sketches go through the drawing kit's global state, which sectionSketch sets before drawing
 * and whose pen it resets afterwards.
 */
#include "torsion/formula_page.h"

#include <string>
#include <vector>

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/rectangle.h"
#include "fw/pens.h"

namespace torsion {
namespace {

constexpr float kTextX = 25, kBlockX = 45;
constexpr float kSketchX = 25;
constexpr float kRed = 1;
// The sign carries the underline: -10 is the same size as 10, underlined.
constexpr double kSize = 10, kUnderlined = -10;
constexpr float kSketchPen = fw::pens::code(-3, 0, 0, 9);  // blue, from its centre, with centre lines
constexpr float kCirclePen = fw::pens::code(-1, 0, 0, 9);  // blue circle with its centre cross

struct Block {
    Section section;
    std::vector<std::string> lines;  // the first is the block's title
};

// The line gap: 2, but 1 under the lines that continue a formula.
float gapBefore(const std::string& line) { return line.starts_with("Se =") || line.starts_with("K2 =") ? 1 : 2; }

const std::vector<Block>& blocks() {
    // The order matters: Formula_Page uses a block's index to read layout.sketchY and
    // layout.blockTop, so a block added or moved here needs the same change in every layout.
    static const std::vector<Block> k{
        {Section::RoundBar,
         {"丸棒", "D = 丸棒外径", "ねじれ角   =  32 * Tor / (π * G * D ^ 4)             (rad / 単位長さ)",
          "ねじれ応力 =  16 * Tor / (π * D^3)"}},
        {Section::RoundPipe,
         {"丸 パイプ", "D = 丸 パイプ　外径      d = 丸 パイプ　内径 ",
          "ねじれ角   =  32 * Tor / (π * G * (D ^ 4 - d^4))     (rad / 単位長さ)",
          "ねじれ応力 =  16 * Tor * D / (π * (D^4 - d^4))"}},
        {Section::RectangularPipe,
         {"矩形 パイプ", "H = 矩形 パイプ 外高さ      B = 矩形 パイプ 外幅    T = 矩形 パイプ 板厚",
          "Ae =  (H - T) * (B - T) - (4 - π) * (1.5 * T) ^ 2", "Se =  2 * (H + B) - (16 - 3 * π) * T",
          "ねじれ角   = Tor *  Se / (4 * G * T * Ae ^ 2)             (rad / 単位長さ)",
          "ねじれ応力 = Tor / (2 * Ae * T)"}},
        {Section::FlatBar,
         {"フラット バ－ ", "H = フラット バ－ 高さ      T = フラット バ－ 板厚",
          "K1 = Max(3, 2.03 / (H / T) ^ 0.762 + 2.85)", "K2 = Max(3, 4.022 / (H / T) ^ 1.568 + 3.09)",
          "ねじれ角   = Tor * K2 / (G * H * T ^ 3)                   (rad / 単位長さ)"}},
    };
    return k;
}

}  // namespace

void sectionSketch(Section s, float x, float y) {
    // Scale and offsets are globals that earlier drawing may have changed, so they are set here
    // for x and y to be taken as given.
    drawing::Ko = 1;
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    switch (s) {
        case Section::RoundBar: drawing::Gc(kCirclePen, x, y, 5, 0, 360); break;
        case Section::RoundPipe:
            drawing::Gc(kCirclePen, x, y, 5, 0, 360);
            drawing::Gc(1.0091f, x, y, 4, 0, 360);
            break;
        case Section::RectangularPipe:
            drawing::Gs(kSketchPen, x, y, 0, 8, 10, 2.4f);
            // The inner outline is 2 smaller each way, 6 by 8 inside 8 by 10, which draws a wall
            // of 1.
            drawing::Gs(3.0091f, x, y, 0, 6, 8, 1.2f);
            break;
        case Section::FlatBar: drawing::Gs(kSketchPen, x, y, 0, 4, 10, 0); break;
    }
    drawing::gPen_Reset();
}

void Formula_Page(const FormulaLayout& layout) {
    fw::TextCursor cursor{kTextX, layout.titleTop};
    fw::lineDown(cursor, layout.step, -kRed, 0, kUnderlined, "ねじれ角と ねじれ応力 の 式。");
    fw::lineDown(cursor, layout.step, 0, 2, kSize, "Tor = トルク     G = 横弾性係数");
    for (std::size_t b = 0; b < blocks().size(); ++b) {
        const Block& block = blocks()[b];
        sectionSketch(block.section, kSketchX, layout.sketchY[b]);
        // Each block starts from its own top, so the length of one block does not move the next.
        cursor = {kBlockX, layout.blockTop[b]};
        for (std::size_t i = 0; i < block.lines.size(); ++i) {
            const std::string& line = block.lines[i];
            // With a step of 3.75 a line moves 5.75 down, or 4.75 where it continues a formula.
            // The "Se =" line, fourth in its block, thus stands 3 * 5.75 + 4.75 = 22 below the
            // block's top.
            fw::lineDown(cursor, layout.step, 0, gapBefore(line), i == 0 ? kUnderlined : kSize, line);
        }
    }
}

}  // namespace torsion
