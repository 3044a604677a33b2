#include <cmath>
#include <string>

#include "beam_solvers/beam_si.h"
#include "beam_solvers/true_extremes.h"
#include "calc_checks.h"
#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "multi_support_girder.h"
#include "support_search.h"
#include "svc/services.h"

namespace multi_support_girder {
namespace {

namespace names = fw::names;

struct Inputs {
    int n = 0;
    float L = 0, m = 0, Ix = 0, Zx = 0, m2 = 0;
};

// The rows read again from the boxes: a value typed without Enter is
// refused as on Enter; a 0 where a length, mass or section value belongs
// is refused too (Enter would have replaced it by the default).
bool readInputs(Inputs& in) {
    float v[8] = {};
    for (int i = 1; i <= 7; ++i) {
        v[i] = rowValue(i);
        if (refusedRowValue(i, v[i]) || (i >= 3 && v[i] == 0)) {
            fw::Obj_Txm = names::txmInp;
            fw::Obj_Txt = names::txtInp;
            fw::refuseAsTyped(i, v[i]);
            return false;
        }
    }
    in = {.n = fw::CInt(v[2]), .L = v[3], .m = v[4], .Ix = v[5], .Zx = v[6], .m2 = v[7]};
    return true;
}

// The temporary state of one calculation, put back however it ends: a
// command chosen during the wait abandons it there.
class Running {
public:
    ~Running() {
        fw::Ei_MAX = 1;
        removeForces();
        show("lblKeisanchuu", -1, false);
        // A calculation abandoned before its drawing leaves no sketch scale.
        drawing::Ko = 1;
    }
};

void refuse(const std::string& text) {
    svc::services().msgBox(text, svc::kOkOnly | svc::kExclamation, "Sub Calc");
    // Nothing of the unsettled beam stays on the page.
    Form1.cls();
}

}  // namespace

void Calc() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    show(names::cmdCalc, -1, false);
    Form1.cls();
    fw::Cls_Use_Cut();
    Inputs in;
    if (!readInputs(in)) return;
    if (in.n < 3 || in.n > 6) {
        svc::services().msgBox("支点個数 3 ～ 6", svc::kOkOnly, "");
        return;
    }
    Running running;
    setLoads(in.L, in.m, in.Ix, in.Zx, in.m2);
    fillSearchTable();
    setModel(in.n, in.L);
    // A beam the solver refuses is refused once, not at every trial.
    if (!beam_si::Solve_15_SI(0)) return;
    bool found;
    if (in.n <= 4) {
        found = Min618_1();
    } else {
        show("lblKeisanchuu", -1, true);
        fw::Wait_Sec(0.1f);
        found = Min618_2();
    }
    if (!found) return;
    placeForces(in.n);
    const std::string unsettled = unsettledSupport(in.n);
    if (!unsettled.empty()) {
        refuse(unsettled);
        return;
    }
    beam_si::Beam_15_SI(0);
    if (fw::AN_Mode == -1) {
        fw::Moji_XY(0, 66, 12, -10, "計算結果");
        fw::Moji_XY(1, 66, 17, 10,
                    "ｽﾀﾝﾄﾞ負荷 = " + fw::NumText(fw::Pround_Sig(Min618_Tbl(0, 1), 4)) +
                        "  の 時    変位 = " + fw::NumText(fw::Pround_Sig(Min618_Tbl(0, 0), 4)));
    }
    Draw_Res();
    Sousa("Calc");
    ++fw::nCALC;
}

}  // namespace multi_support_girder
