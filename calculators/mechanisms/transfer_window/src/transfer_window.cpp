/*
 * Lays out the drawing window and passes a configuration to the drawing through its text boxes.
 * open loads and shows the page, then writes the values; nothing is kept elsewhere, so what the
 * user edits afterwards is what gets drawn. A click on a drawing option stores the mode in the
 * shared state and runs Calc, which reads the same boxes back by name. The control names in the
 * tables here, in open and in Calc must therefore agree.
 */
#include "transfer_window/transfer_window.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "fw/control_names.h"
#include "fw/fitted_text.h"
#include "fw/number_text.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "transfer_state.h"
#include "transfer_window/window_frame.h"

namespace transfer_window {

namespace {

using pm::ControlKind;

using pm::kRed, pm::kBlue;
constexpr double kCaptionTop = 13.8, kBoxTop = 19.1, kBoxWidth = 16.4, kBoxHeight = 5.3;

struct Box {
    const char* caption;  // txm control name
    const char* box;      // txt control name
    const char* text;
    double left;
};

// Kept in order of left, because rowWidth takes the next entry's left as the limit of the current
// one.
constexpr Box kBoxes[] = {
    {"txmLw", "txtLw", "Lw", 19.1},
    {"txmU12", "txtU12", "U12", 34.9},
    {"txmV12", "txtV12", "V12", 50.8},
    {"txmR1", "txtR1", "R1", 66.7},
    {"txmR2", "txtR2", "R2", 82.6},
    {"txmL1", "txtL1", "L1", 98.4},
    {"txmL2", "txtL2", "L2", 114.3},
    {"txmL56", "txtL56", "L56", 130.2},
    {"txmL57", "txtL57", "L57", 146.1},
    {"txmAc_Start", "txtA1_STA", "A1_Start", 161.9},
    {"txmAc_End", "txtA1_END", "A1_End", 178.9},
};

// The figure's extent and offsets: shown in guidance mode only.
constexpr Box kExtentBoxes[] = {
    {"txmg_Width", "txtg_Width", "g_Width", 0},
    {"txmg_Height", "txtg_Height", "g_Height", 0},
    {"txmg_X1", "txtg_X1", " g_X1", 0},
    {"txmg_Y1", "txtg_Y1", " g_Y1", 0},
};
constexpr double kExtentLeft = 156.6, kExtentTop = 27.5, kExtentStep = 5.3;

pm::Control& addCaption(pm::Page& p, const char* name, const char* text, double left, double top,
                        double width = kBoxWidth) {
    auto& c = p.add(ControlKind::Label, name);
    c.setText(text);
    c.setAlign(pm::TextAlign::Center);
    c.move(left, top, width, kBoxHeight);
    return c;
}

pm::Control& addBox(pm::Page& p, const char* name, double left, double top, double width = kBoxWidth) {
    auto& b = p.add(ControlKind::TextBox, name);
    b.setAlign(pm::TextAlign::Right);
    b.move(left, top, width, kBoxHeight);
    return b;
}

// The row's boxes stand closer than their width: each ends where the next
// begins, so that no two overlap.
double rowWidth(std::size_t i) {
    if (i + 1 >= std::size(kBoxes)) return kBoxWidth;
    // Lw gets 34.9 - 19.1 = 15.8, while A1_Start, with 17.0 to its neighbour, keeps the full 16.4.
    return std::min(kBoxWidth, kBoxes[i + 1].left - kBoxes[i].left);
}

void design(pm::Page& p) {
    p.setBackColor(pm::kWhite);
    p.setSize(268.8, 188.9);
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        const Box& b = kBoxes[i];
        // Compared as std::string, since == on two const char* would compare addresses.
        const bool work = std::string(b.box) == "txtLw" || std::string(b.box) == "txtL57";
        addCaption(p, b.caption, b.text, b.left, kCaptionTop, rowWidth(i)).setForeColor(work ? kRed : kBlue);
        addBox(p, b.box, b.left, kBoxTop, rowWidth(i));
    }
    int row = 0;
    for (const Box& b : kExtentBoxes) {
        // The step equals the box height, so the rows stack without overlap: tops at 27.5, 32.8,
        // 38.1 and 43.4.
        const double top = kExtentTop + kExtentStep * row++;
        addCaption(p, b.caption, b.text, kExtentLeft, top).setVisible(false);
        addBox(p, b.box, kExtentLeft + kBoxWidth + 1, top).setVisible(false);
    }
    // Not among kExtentBoxes, so showExtentBoxes leaves this pair alone; the all-steps drawing
    // writes the smallest link angle into the box even while it is hidden.
    addCaption(p, "txmaLink_Min", "ﾘﾝｸ角 Min deg", 42.3, 27.5).setVisible(false);
    addBox(p, "txtA_Link_min", 42.3 + kBoxWidth + 6, 27.5).setVisible(false);

    addDrawingControls(p);
}

void showExtentBoxes(bool shown) {
    for (const Box& b : kExtentBoxes)
        for (const char* name : {b.caption, b.box})
            if (pm::Control* c = Form2.find(name)) c->setVisible(shown);
}

void designWithHandlers(pm::Page& p) {
    design(p);
    wireDrawingFrame(p, {.draw =
                             [](int mode) {
                                 // Set before Calc, which chooses between all steps and animation
                                 // by this field.
                                 state().mode = mode;
                                 Calc();
                             },
                         .guidanceBoxes = showExtentBoxes});
}

}  // namespace

pm::Page Form2("Form2", designWithHandlers);

void openEmpty() {
    fw::PubObj = &Form2;
    // A window already loaded is not loaded again, so its boxes keep their texts.
    if (!Form2.loaded()) Form2.load();
    Form2.show();
    // Set once more so that this window is the current page whatever ran during load and show.
    fw::PubObj = &Form2;
}

void open(const Configuration& c) {
    openEmpty();
    // L57 is left out because Calc derives it as Lw - L56 and writes its box itself.
    const std::pair<const char*, float> values[] = {
        {"txtLw", c.Lw},         {"txtU12", c.U12},       {"txtV12", c.V12},         {"txtR1", c.R1},
        {"txtR2", c.R2},         {"txtL1", c.L1},         {"txtL2", c.L2},           {"txtL56", c.L56},
        {"txtA1_STA", c.A1_STA}, {"txtA1_END", c.A1_END}, {"txtg_Width", c.g_Width}, {"txtg_Height", c.g_Height},
        {"txtg_X1", c.g_X1},     {"txtg_Y1", c.g_Y1},
    };
    for (const auto& [name, value] : values)
        if (pm::Control* box = Form2.find(name)) fw::setFittedText(*box, fw::NumText(value));
}

void closeIfOpen() {
    // With no window loaded there is nothing to close, and the current page stays as it is.
    if (Form2.loaded()) fw::backToMainForm(Form2);
}

}  // namespace transfer_window
