#include <cmath>
#include <string>

#include "catalogs/steel_catalog.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/window_handlers.h"
#include "resets/registry.h"
#include "svc/services.h"
#include "window_state.h"

namespace strut_chart {
namespace detail {

WindowState& state() {
    static WindowState s;
    return s;
}

pm::Control* ctl(std::string_view name, int index) { return state().form ? state().form->find(name, index) : nullptr; }

void show(std::string_view name, int index, bool visible) {
    if (pm::Control* c = ctl(name, index)) c->setVisible(visible);
}

void focusEsc() {
    if (pm::Control* esc = ctl(fw::names::txtEsc)) state().form->setFocus(*esc);
}

float rowValue(int i) {
    pm::Control* b = ctl(fw::names::txtInp, i);
    return b ? fw::CSng(fw::Val(b->text())) : 0.0f;
}

float endFactor() {
    for (int k = 1; k <= 5; ++k) {
        pm::Control* o = ctl("optSiji", k);
        if (o && o->value() != 0) {
            pm::Control* factor = ctl("lblSiji", k);
            return factor ? fw::CSng(fw::Val(factor->text())) : 0.0f;
        }
    }
    return 0;
}

}  // namespace detail

namespace {

using namespace detail;
namespace names = fw::names;

void resetWindow() { state() = {}; }

const resets::Entry kReset{"strut_chart", resets::Layer::Programs, &resetWindow};

const StrutParams& params() { return *state().params; }

int rowCount() { return static_cast<int>(params().rows.size()); }

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp",
                 .prefix = true,
                 .lines =
                     [](const std::string& key, fw::GuideLines& g) {
                         const int i = static_cast<int>(fw::Val(key.substr(6)));
                         g(1) = fw::enterRowLine(*state().form, i);
                         fw::rowDefaultLine(i, g, fw::DefaultText::Signed);
                     }},
                {.key = "Start", .focusToEsc = true},
                {.key = "End_Inp",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ 計算") + " を ｸﾘｯｸして下さい"})},
                {.key = "End",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

fw::WindowRoutines routines() { return {.sousa = Sousa, .calc = Calc}; }

// The chosen end condition and its factor blue, the others black.
void colourEndConditions() {
    for (int k = 1; k <= 5; ++k) {
        pm::Control* o = ctl("optSiji", k);
        const pm::Colour c = fw::Color_N(o && o->value() != 0 ? 3 : 9);
        if (o) o->setForeColor(c);
        if (pm::Control* l = ctl("lblSiji", k)) l->setForeColor(c);
    }
}

void endConditionClicked() {
    colourEndConditions();
    if (params().family == Family::FlatBar)
        fw::Re_Calc(*state().form, routines());
    else
        CHECK_INPUT();
}

// A value no row takes: 0 or below, or not a number.
bool refused(float v) { return !(v > 0) || !std::isfinite(v); }

void fillDefaults() {
    Inp_Clear();
    for (int i = 1; i <= rowCount(); ++i)
        if (pm::Control* b = ctl(names::txtInp, i)) b->setText(fw::Str_Keta8(fw::Inp_Def(i)));
}

// The hint labels stay off the printout; each shows again as it was.
void printWindow() {
    const std::array<int, 2> hidden = params().printHidden;
    bool wasVisible[2] = {false, false};
    for (int k = 0; k < 2; ++k) {
        pm::Control* l = ctl(names::lblRem, hidden[k]);
        wasVisible[k] = l && l->visible();
        show(names::lblRem, hidden[k], false);
    }
    auto restore = [&] {
        if (!state().form || !state().form->loaded()) return;
        for (int k = 0; k < 2; ++k) show(names::lblRem, hidden[k], wasVisible[k]);
    };
    try {
        fw::Printer_Print();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void startUp() {
    const StrutParams& p = params();
    fw::Start_Up(*state().form, fw::StartUpSteps{
                                    .program = p.program,
                                    .loadCatalogs = [] { catalogs::Katakou_Data(); },
                                    .settings =
                                        [&p] {
                                            fw::nInp = static_cast<int16_t>(p.rows.size());
                                            for (int i = 1; i <= fw::nInp; ++i) fw::Inp_Def_Flag(i) = -1;
                                        },
                                    .title = std::string("ｵﾒｶﾞ法による坐屈計算(鋼材)     ") + "( 重力 単位 )",
                                    .reset = Inp_Clear,
                                });
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void Inp_Clear() {
    fw::PubObj = state().form;
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    state().useNo = 0;
    state().labels.clear();
    state().curves = 0;
    fw::Cls_Clr(*state().form);
    Ref_Panel();
    const StrutParams& p = params();
    if (!p.noSizeList) {
        const std::vector<double> defaultLefts{206};
        fw::layOutLabelGrid(*state().form, {.columnLefts = p.sizeListLefts.empty() ? defaultLefts : p.sizeListLefts,
                                            .lastLabel = p.sizeListLefts.empty() ? 30 : 90});
    }
    colourEndConditions();
    for (int i = 0; i < 6; ++i) {
        show(names::lblRem, i, false);
        if (pm::Control* l = ctl(names::lblRem, i); l && *p.remarks[i].text) l->setText(p.remarks[i].text);
    }
    for (int i = 1; i <= rowCount(); ++i) {
        for (fw::ControlName name : {names::txmInp, names::txtInp, names::txdInp}) show(name, i, true);
        if (pm::Control* b = ctl(names::txtInp, i)) b->setText("");
        if (pm::Control* caption = ctl(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    if (pm::Control* first = ctl(names::txtInp, 1))
        state().form->setFocus(*first);
    else
        focusEsc();
}

void inputStep(int i) {
    pm::Control* b = ctl(names::txtInp, i);
    if (!b || i < 1 || i > rowCount()) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_5();
    b->setBackColor(fw::Color_N(0));
    if (b->text().empty() && (fw::AN_Mode == -1 || fw::Inp_Def_Flag(i) == -1)) b->setText(fw::NumText(fw::Inp_Def(i)));
    const float v = rowValue(i);
    b->setText(fw::Str_Keta8(v));
    if (refused(v)) {
        fw::Msg_Prompt = fw::typedValuePrompt(i);
        fw::Inp_NG(i, v);
        return;
    }
    const InputRow& row = params().rows[static_cast<std::size_t>(i - 1)];
    if (v < row.usualMin || v > row.usualMax) {
        fw::Inp_Chk_OK(i, v);
        if (fw::Ans_OK != 1) return;
    }
    CHECK_INPUT();
}

void CHECK_INPUT() {
    for (int i = 1; i <= rowCount(); ++i) {
        pm::Control* b = ctl(names::txtInp, i);
        if (b && b->text().empty()) {
            state().form->setFocus(*b);
            return;
        }
    }
    const char* title = "Private Sub CHECK_INPUT";
    switch (params().family) {
        case Family::SquarePipe:
        case Family::RoundPipe:
            if (!(rowValue(1) > 100)) {
                fw::Msg_2("L_min", 100.0f, "L_max", rowValue(1), title);
                return;
            }
            break;
        case Family::RoundBar:
            if (!(rowValue(1) < rowValue(2))) {
                fw::Msg_2("D_min", rowValue(1), "D_max", rowValue(2), title);
                return;
            }
            if (!(rowValue(3) < rowValue(4))) {
                fw::Msg_2("L_min", rowValue(3), "L_max", rowValue(4), title);
                return;
            }
            break;
        case Family::FlatBar: break;
    }
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, -1, true);
}

void menu(int n) {
    fw::PubObj = state().form;
    fw::Sousa_Hide_5();
    show(names::fraRef, -1, false);
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1: Inp_Clear(); break;
        case 2:
            fillDefaults();
            Calc();
            break;
        case 3:
            fillDefaults();
            show(names::cmdCalc, -1, true);
            Sousa("End_Inp");
            break;
        case 4: Zakutsu_Page(); break;
        case 5: Omega_Page(); break;
        case 6: printWindow(); break;
        case 7: fw::endProgram(); break;
        default: break;
    }
}

int curveCount() { return state().curves; }

const std::vector<std::string>& curveLabels() { return state().labels; }

namespace detail {

// The handlers of the window, wired by the design.
void wire(pm::Page& p, const StrutParams& params) {
    p.on(pm::Event::Load, "", [&p, &params](int) {
        state().form = &p;
        state().params = &params;
        startUp();
    });
    p.on(pm::Event::GotFocus, names::txtInp, [](int i) {
        Sousa("txtInp" + std::to_string(i));
        fw::Inp_GotFocus(i);
    });
    p.on(pm::Event::LostFocus, names::txtInp, [](int i) { fw::Inp_LostFocus(i); });
    p.onKey(names::txtInp, [](int i, int& key) {
        if (key != pm::kKeyEnter) return;
        key = 0;
        inputStep(i);
    });
    p.on(pm::Event::Click, "optSiji", [](int) { endConditionClicked(); });
    p.on(pm::Event::Click, "optT", [](int) { Calc(); });
    p.on(pm::Event::Click, "optZ", [](int) { Calc(); });
    p.on(pm::Event::Click, names::cmdCalc, [](int) { Calc(); });
    p.on(pm::Event::Click, names::optUse, [](int i) { fw::optUse_Click(*state().form, i, state().useNo, routines()); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { menu(n); });
}

}  // namespace detail

}  // namespace strut_chart
