/*
 * Holds the window's state and routes its events: start-up, typed rows, option clicks and the
 * adoption of a reducer row. Accepted input is stored and followed by Inp_Chk_Next, which guides
 * to the first option group still open and then leaves the rows and the start of Calc to
 * chain_service. The groups are listed in kGroups and choiceOf ties each name to its field in
 * state, so the two have to agree.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "chain_service/drive_window.h"
#include "chain_service/service_factor.h"
#include "chains/chain_capacity.h"
#include "chains/chain_catalog.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/window_commands.h"
#include "motor_ratings/motor_ratings.h"
#include "program.h"
#include "resets/registry.h"
#include "suspended_hoist_sprocket.h"
#include "svc/services.h"

namespace suspended_hoist_sprocket {

// Shared with the calculation and drive pages. A negative choice counts as open in Inp_Chk_Next,
// while Calc replaces use, hz and strands whenever they are below 1.
WindowState state;

namespace {

namespace names = fw::names;

// Must agree with readInputs, which takes rows 1 to 8, and with the cases in usual.
constexpr int kRows = 8;

// Drops everything, Kr included, whereas Re_Input carries Kr over.
void clearState() { state = WindowState{}; }
RESETS_ENTRY("suspended_hoist_sprocket", resets::Layer::Programs, &clearState);

void loadCatalogs() {
    chains::d_Chain_RS();
    motor_ratings::Retio_RED_Table();
    motor_ratings::Pm_Table();
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = loadCatalogs,
                            .settings = [] { fw::rowsWithDefaults(kRows); },
                            .title = std::string("機械要素 の 選定    ") + "吊り下げ装置    " + "( 重力 単位 )",
                            .reset = Re_Input,
                        });
    startSketch();
}

// Values asked about before they are taken: loads and lengths 10 to 10000,
// a time of 1 to 6000 s, Doo 50 to 1000 mm, teeth 13 to 100, torque ratios
// 1 to 10.
bool usual(int i, float v) {
    // Both ends of a range are usual: 13 teeth pass unasked, 12 do not. Rows 7 and 8, the torque
    // ratios, fall to the default case.
    switch (i) {
        case 1:
        case 2: return v >= 10 && v <= 10000;
        case 3: return v >= 1 && v <= 6000;
        case 4: return v >= 50 && v <= 1000;
        case 5:
        case 6: return v >= 13 && v <= 100;
        default: return v >= 1 && v <= 10;
    }
}

// Returns a reference, so optionClick writes the same field that Inp_Chk_Next tests. Any name not
// listed ends at strands, the field of optRetu_W; a new group without its own line here would
// overwrite it.
int& choiceOf(const std::string& group) {
    if (group == "optKafuka") return state.lock;
    if (group == "optHz") return state.hz;
    if (group == "optKuse") return state.use;
    if (group == "optN_Chain_W") return state.chains;
    if (group == "optN_Spro") return state.sprockets;
    return state.strands;
}

void hideReference() {
    if (pm::Control* ref = Form1.find(names::fraRef)) ref->setVisible(false);
}

using chain_service::chooseLines;

// Captures the pointers, not the text, so the arguments must live as long as the guide table;
// string literals do. The texts go to Ref_Txt and the guide lines stay untouched.
std::function<void(const std::string&, fw::GuideLines&)> referenceLines(const char* line1, const char* line2) {
    return [line1, line2](const std::string&, fw::GuideLines&) {
        fw::Ref_Txt(1) = line1;
        fw::Ref_Txt(2) = line2;
    };
}

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable = [] {
        fw::GuideTable t;
        t.title = "Private Sub Sousa";
        // The group's name is the key, which lets Inp_Chk_Next ask for an open group with
        // Sousa(g.name).
        for (const OptionGroup& g : kGroups)
            t.entries.push_back({.key = g.name, .focusToEsc = true, .lines = chooseLines(g.caption)});
        // Shown by Calc once the reducer table is printed and a ratio can be adopted.
        t.entries.push_back({.key = "Calc", .focusToEsc = true, .lines = chooseLines("減速比")});
        // The keys ending in _1 to _3 are put together in optionClick from the option's index.
        // They show examples for the choice made, while the plain optKuse entry asks for the
        // choice.
        t.entries.push_back({.key = "optKuse_1",
                             .focusToEsc = true,
                             .lines = referenceLines("使用機械例   負荷変動の少ない",
                                                     " 一般機械、ｺﾝﾍﾞﾔ、繊維機械、遠心ﾎﾟﾝﾌﾟ、遠心ﾌﾞﾛﾜ")});
        t.entries.push_back({.key = "optKuse_2",
                             .focusToEsc = true,
                             .lines = referenceLines("使用機械例   負荷変動のある",
                                                     "一般機械、ｺﾝﾍﾞﾔ、工作機械、乾燥機、ｺﾝﾌﾟﾚｯｻ、粉砕機")});
        t.entries.push_back({.key = "optKuse_3",
                             .focusToEsc = true,
                             .lines = referenceLines("使用機械例   衝撃負荷のある",
                                                     "一般機械、ﾌﾟﾚｽ、ｸﾗｯｼｬ、土木建築機械、振動機械､ﾐｷｻ")});
        for (fw::GuideEntry& e : chain_service::closingGuides()) t.entries.push_back(std::move(e));
        t.entries.push_back(fw::inputRowGuide(Form1));
        return t;
    }();
    return kTable;
}

}  // namespace

// The reference frame is adjusted after showGuide, because the guide may just have given it new
// text.
void Sousa(const std::string& key) {
    fw::showGuide(guideTable(), key);
    chain_service::keepReferenceInWindow(Form1);
}

void Re_Input() {
    // Replacing the state reopens the choices and drops the results and drive tables. Kr alone is
    // kept, until the next strand choice sets it anew.
    const float Kr = state.Kr;
    state = WindowState{};
    state.Kr = Kr;
    chain_service::resetDriveWindow(Form1);
    Inp_Chk_Next();
}

// Asks for one group at a time, in the order of kGroups, and turns to the rows when none is
// negative.
void Inp_Chk_Next() {
    for (const OptionGroup& g : kGroups)
        if (choiceOf(g.name) < 0) {
            Sousa(g.name);
            return;
        }
    // inCalc tells the shared routine that Calc is already running and is merely filling in
    // options.
    chain_service::askRowOrCalculate(
        Form1, kRows, state.inCalc, [] { Calc(); }, Sousa);
}

// A value that is not taken ends here, so the dialogue does not move past its row.
void inputRowEnter(int i) {
    if (chain_service::takeRowValue(Form1, i, [](int i, float v) { return usual(i, v); })) Inp_Chk_Next();
}

void optionClick(const std::string& group, int i) {
    // Stored before anything else, because Inp_Chk_Next at the end looks for groups still open and
    // may calculate with this value.
    choiceOf(group) = i;
    if (group == "optKuse") {
        Sousa("optKuse_" + fw::NumText(i));
        if (i == 1) {
            // The box has just an OK button and its answer is not read, so option 1 stands;
            // another choice takes another click.
            svc::services().msgBox(std::string("使用係数は今は 平滑な伝動　です。") + "\r\r" +
                                       "多少の衝撃を伴う伝動 にしなくても OK ですか。",
                                   svc::kOkOnly, "Sub optKuse_Click");
            // Hidden after the message is closed, so the examples can be read beside it. For the
            // other options they stay visible.
            hideReference();
        }
    } else if (group == "optN_Chain_W") {
        if (i == 1) {
            svc::services().msgBox(std::string("吊りﾁｪｰﾝ 本数 は 今は 1本 です。") + "\r\r" + "1本 で OK ですか。",
                                   svc::kOkOnly, "optN_Chain_W_Click");
            hideReference();
        }
    } else if (group == "optRetu_W") {
        // Has to be set before Inp_Chk_Next, since a calculation started there copies Kr into its
        // inputs.
        state.Kr = chains::strandFactor(i);
        Sousa("optRetu_W");
    } else {
        hideReference();
    }
    Inp_Chk_Next();
}

void wireHandlers(pm::Page& form) {
    chain_service::wireDriveWindow(
        form, {.load = startUp, .sousa = Sousa, .enter = inputRowEnter, .calc = [] { Calc(); }, .menu = menu});
    // Holds the form by reference, so the form must outlive the handlers that carry a copy of
    // this.
    auto command = [&form](std::function<void()> work) { fw::runOnWindow(form, std::move(work)); };
    for (const OptionGroup& g : kGroups) {
        // An own copy of the name goes into each handler, as the loop's variables are gone when
        // the click comes.
        const std::string name = g.name;
        form.on(pm::Event::Click, name, [name, command](int i) { command([name, i] { optionClick(name, i); }); });
    }
    // Wired apart from kGroups because it picks a row of the results and is no input that
    // Inp_Chk_Next should wait for.
    form.on(pm::Event::Click, names::optUse, [command](int k) { command([k] { optUse_Click(k); }); });
}

}  // namespace suspended_hoist_sprocket
