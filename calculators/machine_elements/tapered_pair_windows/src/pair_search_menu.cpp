/*
 * Shows the guidance for the current step and carries out the menu commands. Sousa looks up the
 * lines by a key, which has to match the strings passed by Chk_Next, Re_Input and finish. The
 * sample commands fill the controls with defaults and then use the same Calc_Pair_T as typed
 * input, or stop just before it.
 */
#include <string>

#include "bearing_reference/life_tables.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "tapered/formula_sheet.h"
#include "tapered/pair_life.h"
#include "tapered_pair_windows/pair_search_window.h"

namespace tapered_pair {
namespace {

namespace names = fw::names;

// "Start" and "optHaiti": which frame to click.
std::function<void(const std::string&, fw::GuideLines&)> chooseLines(std::string frame) {
    // The frame name is captured by value, since the returned function is called after this one
    // has ended.
    return [frame](const std::string&, fw::GuideLines& g) {
        g(1) = frame + " を 指定して下さい";
        g(3) = "ﾏｳｽの矢印を " + frame + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
    };
}

}  // namespace

// The key "optHaiti" means that the arrangement is already chosen, so its lines ask for the type
// frame, the next choice to make.
void PairSearchWindow::Sousa(const std::string& key) const {
    const int life = lifeRow();
    auto lifeReference = [life](int i, fw::GuideLines&) {
        if (i == life) fw::Ref_Txt(1) = "所要寿命は ﾒﾆｭｰﾊﾞｰの「所要寿命の目安」をｸﾘｯｸして 参考にして下さい";
    };
    const fw::GuideTable table{
        .entries =
            {
                fw::inputRowGuide(form(), {.defaults = fw::DefaultText::Signed, .more = lifeReference}),
                {.key = "Start", .focusToEsc = true, .lines = chooseLines("軸受 配置")},
                {.key = "optHaiti", .focusToEsc = true, .lines = chooseLines(twin_.typeFrameCaption)},
                fw::toCalculateGuide(),
                fw::toMenuGuide("End_1"),
                fw::toMenuGuide("End_2"),
            },
        .title = "Private Sub Sousa",
    };
    fw::showGuide(table, key);
}

// Re_Input has to come first: it empties the rows and, unless the choices are kept, clears both
// option groups. With choicesKept the user's own arrangement and type stand.
void PairSearchWindow::fillDefaults() const {
    Re_Input();
    if (!twin_.choicesKept) {
        if (pm::Control* o = form().find("optHaiti", 1)) o->setValue(1);
        if (pm::Control* o = form().find("optTYP", 2)) o->setValue(1);
    }
    fillPairDefaults(form(), twin_.rows);
}

// n is the index of the clicked entry, so reordering the twin's menu means reordering these cases.
void PairSearchWindow::menu(int n) const {
    tapered::Menu_No = static_cast<int16_t>(n);
    fw::PubObj = &form();
    fw::Sousa_Hide_5();
    show(names::fraRef, -1, false);
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1:
            Re_Input();
            // Re_Input focuses the first row only when the choices are kept; this does it for the
            // other windows too.
            if (pm::Control* first = form().find(names::txtInp, 1)) form().setFocus(*first);
            break;
        case 2:
            fillDefaults();
            Calc_Pair_T();
            break;
        case 3:
            fillDefaults();
            switch (twin_.secondSample) {
                case SecondSample::DefaultsOnly:
                    // Row 4 is the axial load Fa in readInputs. This sample zeroes it and waits
                    // for the calculate button, hence the return instead of a break into the
                    // calculation.
                    if (pm::Control* fa = form().find(names::txtInp, 4)) fa->setText(fw::Str_Keta8(0));
                    show(names::cmdCalc, -1, true);
                    Sousa("End_Inp");
                    return;
                case SecondSample::ThreeSeconds:
                    // Set after fillDefaults, because Re_Input may itself select a display time
                    // through waitAfterReset.
                    if (pm::Control* o = form().find(names::optWait, 3)) o->setValue(1);
                    show(names::fraWait, -1, true);
                    break;
                case SecondSample::FrameShown: show(names::fraWait, -1, true); break;
            }
            Calc_Pair_T();
            break;
        case 4: tapered::Siki_Bea_T(); break;
        case 5: bearing_reference::Life_Bearing_Table(); break;
        case 6: {
            pm::Control* end = form().find("cmdEnd");
            // The end button is kept off the printout and then put back as it was, since it is
            // hidden until a calculation has finished.
            const bool endShown = end && end->visible();
            show("cmdEnd", -1, false);
            fw::Printer_Print();
            show("cmdEnd", -1, endShown);
            break;
        }
        case 7: fw::endProgram(); break;
        default: break;
    }
}

}  // namespace tapered_pair
