#include "catalogs/steel_catalog.h"
#include "form1_internal.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/waiting.h"
#include "program.h"
#include "resets/registry.h"
#include "section_selection/adopted_section_page.h"
#include "section_selection/load_editor.h"
#include "span_member_picker.h"

namespace span_member_picker {

pm::Page Form2("Form2");

float Sm_max = 0, Y_max = 0, Sr_max = 0;
int16_t Sort_Mode = 1;
int16_t Last_Mnu = 0;

namespace {

namespace names = section_selection::names;

void resetWindow() {
    Sm_max = Y_max = Sr_max = 0;
    Sort_Mode = 1;
    Last_Mnu = 0;
}

const resets::Entry kReset{"span_member_picker", resets::Layer::Programs, &resetWindow};

const section_selection::LoadEditor editor{{
    .form = &Form1,
    .beam = section_selection::BeamKind::TwoSupports,
    .sousa = [](const std::string& key) { Sousa(key); },
    .sketch = [] { Beam_Sketch(); },
    .nextInput = [] { Next_Input(); },
}};

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = [] { catalogs::Katakou_Data(); },
                            .settings =
                                [] {
                                    fw::nInp = 6;
                                    fw::nInp_E = 3;
                                    fw::nInp_M = 7;
                                    for (int i = 1; i <= 6; ++i) fw::Inp_Def_Flag(i) = -1;
                                },
                            .title = "材料力学( SI 単位 )",
                            .reset = Clr_Input,
                        });
}

// Every command works on this window, also while another page is current,
// and runs as a sequence: chosen while a search waits, it replaces it.
void command(const std::function<void()>& work) {
    fw::Run_Sequence([work] {
        fw::PubObj = &Form1;
        work();
    });
}

void addLoad() {
    for (std::string_view name : {names::cmdAdd, names::cmdDraw}) show(name, -1, false);
    show("cmdPrint", 1, false);
    show("cmdPrint", 2, false);
    unsetAdoptOptions(50);
    Input_Load();
}

}  // namespace

const section_selection::LoadEditor& loadEditor() { return editor; }

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    form.on(pm::Event::GotFocus, names::txtInp, [](int i) {
        Sousa("txtInp" + std::to_string(i));
        fw::Inp_GotFocus(i);
    });
    form.on(pm::Event::LostFocus, names::txtInp, [](int i) { fw::Inp_LostFocus(i); });
    form.onKey(names::txtInp, [](int i, int& key) {
        if (key != pm::kKeyEnter) return;
        key = 0;
        command([i] { inputRowEnter(i); });
    });
    editor.wire();
    form.on(pm::Event::Click, names::cmdAdd, [](int) { command(addLoad); });
    form.on(pm::Event::Click, names::cmdCalc, [](int) {
        command([] {
            show(names::lblRem, 1, false);
            show(names::lblRem, 2, false);
            Calc();
        });
    });
    form.on(pm::Event::Click, "cmdPrint", [](int k) { command([k] { chooseOrder(k); }); });
    form.on(pm::Event::Click, names::optUse, [](int i) { command([i] { Adopt(i); }); });
    form.on(pm::Event::Click, names::cmdDraw, [](int) {
        command([] { section_selection::showAdoptedSection(Form2, section_selection::kPickerTwoSupports); });
    });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace span_member_picker
