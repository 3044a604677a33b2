/*
 * Runs the ratio study on Form1: the input rows become a StudyInput, and for each combination
 * drawn from it the last loop is shown moving from its start angle to its end angle. Row entry,
 * the timing options and the first sample all lead into Multi_Study, which checks the input before
 * it draws. The handlers share Form1, fw::PubObj and fw::nCALC; the last is zeroed by a reset and
 * raised by each accepted run, and row entry uses it to decide whether to calculate at once.
 */
#include <cmath>
#include <string>
#include <vector>

#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/fitted_text.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/trig.h"
#include "fw/typed_numbers.h"
#include "fw/waiting.h"
#include "multibar_linkage/study.h"
#include "multibar_windows/main_window.h"
#include "multibar_windows/ratio_study.h"
#include "multibar_windows/shared.h"
#include "svc/services.h"

namespace multibar_ratio {

// Positions drawn by the latest accepted run, over all its combinations; a refused run leaves the
// count as it was.
long Positions_Drawn = 0;

namespace {

namespace names = fw::names;
namespace mw = multibar_windows;

// Both tables are indexed by option number less one, so their order must match the option captions
// on the form: option 4 means 2 seconds here and 5 divisions below.
constexpr float kIntervals[] = {0.1f, 0.5f, 1, 2, 5, 10, 20};
constexpr int kDivisions[] = {1, 2, 3, 5, 10, 20, 50};

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

// The option is cleared once its value is in its box.
void clearOption(const char* name, int k) {
    if (pm::Control* o = Form1.find(name, k)) o->setValue(0);
}

multibar::StudyInput studyInput() {
    multibar::StudyInput in;
    in.cC5 = fw::rowValue(Form1, 1);
    for (int t = 0; t < multibar::kSweeps; ++t) {
        // Row 1 holds cC5 and each sweep takes the next three rows: t = 0 reads rows 2, 3 and 4, t
        // = 2 reads rows 8, 9 and 10. The form numbers its boxes by the same formula.
        const int first = 2 + 3 * t;
        in.sweeps[static_cast<std::size_t>(t)] = {fw::rowValue(Form1, first), fw::rowValue(Form1, first + 1),
                                                  fw::rowValue(Form1, first + 2)};
    }
    return in;
}

void showCurrentValues(const multibar::Combination& c) {
    for (std::size_t k = 0; k < c.size(); ++k)
        if (pm::Control* d = Form1.find("txtData", static_cast<int>(k) + 1))
            fw::setFittedText(*d, " " + fw::NumText(c[k]));
}

// One combination driven from its start to its end angle, each position
// drawn alone and held for the interval then in txtKankaku (the first at
// least 1 s).
void driveCombination(const multibar::Combination& c, float cC5, int divisions) {
    const multibar::LastLoop loop = multibar::studyLoop(cC5, c);
    const std::vector<float> angles = multibar::drivingAngles(c[multibar::kAcStart], c[multibar::kAcEnd], divisions);
    // Placed for all its positions, so the figure keeps one scale while it moves.
    drawing::ModelExtent extent;
    extent.add(loop.C.x, loop.C.y);
    extent.add(loop.D.x, loop.D.y);
    // The measuring pass has a reference of its own, so the drawing pass starts from its first
    // angle with a fresh one.
    multibar::RunReference probe;
    bool firstProbe = true;
    for (float ac : angles) {
        const multibar::Position pos = multibar::Multi_Pos_C(loop, ac, firstProbe, probe);
        // A position without a solution does not widen the extent.
        if (pos.solved) mw::addLastLoop(extent, pos);
        firstProbe = false;
    }
    mw::placeFigure(extent, mw::kStudyFigureArea);
    multibar::RunReference ref;
    bool first = true;
    for (float ac : angles) {
        Form1.cls();
        const multibar::Position pos = multibar::Multi_Pos_C(loop, ac, first, ref);
        mw::drawLastLoop(loop, pos, first);
        ++Positions_Drawn;
        // Read at every position, so a changed interval counts from the next one. With 0.1 in the
        // box the first position is held 1 s and the later ones 0.1 s.
        const float interval = fw::boxValue(Form1, "txtKankaku");
        fw::Wait_Sec(first ? static_cast<float>(fw::Max2(1, interval)) : interval);
        first = false;
    }
}

}  // namespace

void Sousa(const std::string& key) {
    static const fw::GuideTable table = mw::guideTable(Form1, false);
    fw::showGuide(table, key);
}

void Reset_Multi() {
    fw::PubObj = &Form1;
    // With no run counted, completing the rows shows the calculate button again instead of
    // starting a study.
    fw::nCALC = 0;
    fw::Use_Clr(Form1);
    for (int i = 1; i <= kRows; ++i)
        if (pm::Control* b = Form1.find(names::txtInp, i)) fw::setFittedText(*b, "");
    if (pm::Control* first = Form1.find(names::txtInp, 1)) Form1.setFocus(*first);
}

void inputRowEnter(int i) {
    mw::rowEnter(
        Form1, i,
        {.rows = kRows, .firstRows = mw::RowSign::Positive, .studyText = true, .sousa = Sousa, .calc = Multi_Study});
}

void Multi_Study() {
    fw::PubObj = &Form1;
    focusEsc();
    // The checks come before any change to the drawing or to the counters, so a refused study
    // leaves the earlier figure in place.
    if (mw::dimensionsMissing(Form1)) return;
    // The timing boxes are read again during the run; one holding a number
    // single precision cannot hold is refused before anything is drawn.
    for (const char* box : {"txtStep", "txtKankaku", "txtWait"}) fw::boxValue(Form1, box);
    const multibar::StudyInput in = studyInput();
    const std::string refusal = multibar::studyRefusal(in);
    if (!refusal.empty()) {
        svc::services().msgBox(refusal, svc::kOkOnly, "Multi_Study");
        return;
    }
    mw::show(Form1, names::cmdCalc, false);
    Sousa("Calc");
    ++fw::nCALC;
    fw::Cls_Use_Pub(Form1);
    Positions_Drawn = 0;
    multibar::forEachCombination(in, [&in](const multibar::Combination& c) {
        showCurrentValues(c);
        // The divisions are read anew for each combination, while the swept values stay as they
        // were when the run began.
        driveCombination(c, in.cC5, static_cast<int>(fw::boxValue(Form1, "txtStep")));
        fw::Wait_Sec(fw::boxValue(Form1, "txtWait"));
        return true;
    });
}

void optStep_Click(int k) {
    // Keeps the table index within 0 to 6.
    if (k < 1 || k > 7) return;
    mw::setBox(Form1, "txtStep", fw::NumText(kDivisions[k - 1]));
    clearOption("optStep", k);
    Multi_Study();
}

void optKankaku_Click(int k) {
    if (k < 1 || k > 7) return;
    // The study takes its interval from the box and not from the option, so the box is filled
    // before Multi_Study is called; option 1 writes 0.1 and option 7 writes 20.
    mw::setBox(Form1, "txtKankaku", fw::NumText(kIntervals[k - 1]));
    clearOption("optKankaku", k);
    Multi_Study();
}

namespace {

void fillDefaults() {
    // The reset has to come first, because it empties the very rows filled below.
    Reset_Multi();
    for (int i = 1; i <= kRows; ++i)
        if (pm::Control* b = Form1.find(names::txtInp, i)) fw::setFittedText(*b, " " + fw::NumText(fw::Inp_Def(i)));
}

}  // namespace

void menu(int n) {
    static const mw::WindowMenu kMenu{.reset = Reset_Multi,
                                      .sample =
                                          [] {
                                              fillDefaults();
                                              // The timing boxes are set before the study that
                                              // reads them: 20 divisions, 0.1 s between positions
                                              // and 3 s after each combination.
                                              mw::setBox(Form1, "txtStep", "20");
                                              mw::setBox(Form1, "txtKankaku", "0.1");
                                              mw::setBox(Form1, "txtWait", "3");
                                              Multi_Study();
                                          },
                                      .fillDefaults = fillDefaults,
                                      .sousa = Sousa};
    mw::runMenu(Form1, n, kMenu);
}

}  // namespace multibar_ratio
