/*
 * Runs the window that collects span lengths, loads and a material and then starts the section
 * check. Building it binds the page, the design and a load editor, and wires the page's events to
 * the handlers. An entered length is stored in beam_si, and Next_Input then leads to the first
 * thing still missing or goes on to Calc. The state lives in module variables and shared fw
 * tables, so the code serves one window at a time. The design's resetForgetsChoices flag changes
 * both what a reset clears and the order in which inputs are asked for.
 */
#include <cmath>
#include <optional>
#include <utility>

#include "beam_solvers/beam_si.h"
#include "catalogs/steel_catalog.h"
#include "family_window_internal.h"
#include "fw/convert.h"
#include "fw/fitted_text.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"
#include "pm/page.h"
#include "resets/registry.h"

namespace section_selection::family_window {

// The chosen material option: the catalog families come first, and 12 to kMaterials are sections
// specified by typed values. Values below 1 mean that nothing is chosen.
int16_t I_Zai = 0;
float Lmax = 0;
int16_t Last_Mnu = 0;

void designWindow(pm::Page& p, const FamilyCheckDesign& d);

namespace {

// Neither pointer owns its object, so the page and the design must outlive the window's use.
// form(), design() and editor() dereference without a test and may be called only after
// buildFamilyCheckWindow has run.
pm::Page* theForm = nullptr;
const FamilyCheckDesign* theDesign = nullptr;
std::optional<LoadEditor> theEditor;

// Only the numbers go back to their start values; the page, the design and the editor stay bound.
void resetWindow() {
    I_Zai = 0;
    Lmax = 0;
    Last_Mnu = 0;
}

RESETS_ENTRY("family check window", resets::Layer::Modules, &resetWindow);

// Every command works on this window and runs as a sequence.
void command(std::function<void()> work) { fw::runOnWindow(*theForm, std::move(work)); }

int lengthRows() { return static_cast<int>(design().lengthRows.size()); }

void startUp(int) {
    const FamilyCheckDesign& d = design();
    fw::Start_Up(form(), fw::StartUpSteps{
                             .program = d.program,
                             .loadCatalogs = [] { catalogs::Katakou_Data(); },
                             .settings =
                                 [] {
                                     fw::rowsWithDefaults(lengthRows());
                                     fw::nInp_E = 3;
                                     fw::nInp_M = 7;
                                     // All 16 pairs of name and index are tried, and those without
                                     // a SpecifiedBox are skipped. The number a box shows at start
                                     // becomes its default.
                                     for (const char* name : {"txtFB", "txtMaru", "txtPipe", "txtIZ"})
                                         for (int index : {-1, 1, 2, 3})
                                             if (const SpecifiedBox* b = specifiedBox(name, index))
                                                 fw::Inp_E_Def(b->slot) =
                                                     fw::CSng(fw::Val(form().find(b->box, b->index)
                                                                          ? form().find(b->box, b->index)->text()
                                                                          : ""));
                                 },
                             .title = "材料力学( SI 単位 )",
                             .reset = Clr_Input,
                         });
}

// The name is copied into each handler because the handlers run long after the loop variable is
// gone.
void wireSpecifiedBoxes(pm::Page& p) {
    for (const char* name : {"txtFB", "txtMaru", "txtPipe", "txtIZ"}) {
        const std::string box(name);
        p.on(pm::Event::GotFocus, box, [box](int i) { specifiedGotFocus(box, i); });
        p.on(pm::Event::LostFocus, box, [box](int i) { specifiedLostFocus(box, i); });
        p.onKey(box, [box](int i, int& key) {
            if (key != pm::kKeyEnter) return;
            key = 0;
            command([box, i] { specifiedEnter(box, i); });
        });
    }
}

// Clicks and Enter go through command, so their work runs as a sequence on the window and can stop
// for a question, as lengthEnter does. Load, timer and focus events run their handlers directly.
void wire(pm::Page& p) {
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    fw::wireInputRows(p, {.sousa = Sousa, .enter = lengthEnter, .enterAsCommand = true, .leaveHidesReference = true});
    editor().wire();
    p.on(pm::Event::Click, "optZAI", [](int i) { command([i] { chooseMaterial(i); }); });
    wireSpecifiedBoxes(p);
    p.on(pm::Event::Click, names::optUse, [](int i) { command([i] { adoptRow(i); }); });
    p.on(pm::Event::Click, names::cmdAdd, [](int) { command(addLoad); });
    p.on(pm::Event::Click, "cmdForm2", [](int) { command(showDrawing); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menuCommand(n); }); });
}

pm::Control* lengthBox(int i) { return form().find(names::txtInp, i); }

void clearMaterialMarks(int last) { setMark("optZAI", 1, last, 0); }

void hideSectionFrames() {
    for (const char* frame : {"fraKukei", "fraMaru", "fraPipe", "fraIZ"}) show(frame, -1, false);
}

void emptySpecifiedBoxes() {
    for (const char* name : {"txtFB", "txtMaru", "txtPipe", "txtIZ"})
        for (int index : {-1, 1, 2, 3})
            if (pm::Control* c = form().find(name, index)) c->setText("");
}

// The rows are unmarked as well as hidden, so a row shown again for later results does not carry
// the old choice.
void hideResults() {
    show(names::lblUse, -1, false);
    for (int i = 1; i <= kOptionRows; ++i) {
        if (pm::Control* o = form().find(names::optUse, i)) {
            o->setValue(0);
            o->setVisible(false);
        }
    }
}

// Removes what an earlier choice left on the page. I_Zai is not touched, so a material chosen just
// before stays chosen. One design clears the page and lists the loads again; the other draws the
// sketch again and unmarks the load kinds.
void Clr_Zai() {
    if (design().resetForgetsChoices) {
        form().cls();
        hideResults();
        show(names::lblCut, -1, false);
        for (int i = 1; i <= kOptionRows; ++i) show(names::optCut, i, false);
        List_Load();
        clearMaterialMarks(11);
        emptySpecifiedBoxes();
        return;
    }
    gMidasi();
    hideResults();
    show(names::cmdAdd, -1, false);
    clearMaterialMarks(kMaterials);
    emptySpecifiedBoxes();
    setMark(names::optTyp, 1, 3, 0);
}

float lengthValue(int i) {
    pm::Control* b = lengthBox(i);
    return fw::boxValue(b);
}

}  // namespace

bool twoSupports() { return design().rules.beam == BeamKind::TwoSupports; }

// The main length is row 2 with two supports and row 1 for the cantilever, and it must be above
// zero. The outer spans may be 0: with two supports, 0 is accepted in row 1 but refused in row 2.
bool refusedLength(int i, float v) {
    const bool mainLength = twoSupports() ? i == 2 : i == 1;
    return !std::isfinite(v) || v < 0 || (mainLength && v == 0);
}

pm::Page& form() { return *theForm; }
const FamilyCheckDesign& design() { return *theDesign; }
const LoadEditor& editor() { return *theEditor; }

// A control the page does not have is passed over, so the same calls serve designs with different
// controls.
void show(std::string_view name, int index, bool visible) {
    if (pm::Control* c = form().find(name, index)) c->setVisible(visible);
}

void focus(std::string_view name, int index) {
    if (pm::Control* c = form().find(name, index)) form().setFocus(*c);
}

float boxValue(std::string_view name, int index) {
    pm::Control* c = form().find(name, index);
    return fw::boxValue(c);
}

// A box holding only spaces counts as empty, and so does a box the page does not have.
bool boxEmpty(std::string_view name, int index) {
    pm::Control* c = form().find(name, index);
    return !c || c->text().find_first_not_of(' ') == std::string::npos;
}

void setMark(std::string_view name, int first, int last, int value) {
    for (int i = first; i <= last; ++i)
        if (pm::Control* c = form().find(name, i)) c->setValue(value);
}

// Completes one length: an empty box takes its default, a refused value ends the entry, and an
// unusual one is asked about. Only then is the value stored, so until that point beam_si keeps the
// former length.
void lengthEnter(int i) {
    pm::Control* b = lengthBox(i);
    if (!b || i < 1 || i > lengthRows()) return;
    fw::Obj_Txm = names::txmInp;
    fw::Obj_Txt = names::txtInp;
    fw::Sousa_Hide_5();
    b->setBackColor(fw::Color_N(0));
    if (b->text().empty()) b->setText(fw::NumText(fw::Inp_Def(i)));
    // A length of more digits than the box was laid out for shows whole.
    fw::setFittedText(*b, b->text());
    const float v = lengthValue(i);
    if (refusedLength(i, v)) {
        fw::refuseAsTyped(i, v);
        return;
    }
    const bool mainLength = twoSupports() ? i == 2 : i == 1;
    // The limits themselves pass without a question: 100 and 10000 are taken, 99 is asked about.
    // The outer spans are never asked about.
    if (mainLength && (v < 100 || v > 10000) && !fw::confirmUnusual(i, v)) return;
    if (twoSupports()) {
        (i == 1 ? beam_si::U12 : i == 2 ? beam_si::U24 : beam_si::U45) = v;
        if (i == 3) gMidasi();
        // The total is summed afresh from all three spans, so changing one of them is enough: 500,
        // 3000 and 800 give 4300.
        beam_si::U15 = beam_si::U12 + beam_si::U24 + beam_si::U45;
    } else {
        beam_si::U45 = v;
        gMidasi();
    }
    Next_Input();
}

// Finds the next step from the current state alone, so it can be called after any input. It stops
// at the first gap: lengths, then the kind of the first load, then loads and section values. Only
// when nothing is missing does it calculate or report the end of input.
void Next_Input() {
    const FamilyCheckDesign& d = design();
    for (int i = 1; i <= lengthRows(); ++i) {
        if (!boxEmpty(names::txtInp, i)) continue;
        focus(names::txtInp, i);
        // Any value below 1 means no load kind, so the kind is asked for again once the lengths
        // are filled. The marks are cleared to match.
        Load_Typ = -2;
        setMark(names::optTyp, 1, 3, 0);
        clearMaterialMarks(kMaterials);
        return;
    }
    gMidasi();
    pm::Control* kinds = form().find(names::fraTyp);
    // The kind is asked for the first load; loads listed without one (the
    // sample's) go on.
    if (Load_Typ < 1 && fw::Ei_MAX == 0) {
        if (kinds) {
            kinds->setFontBold(true);
            kinds->setForeColor(fw::Color_N(3));
        }
        Sousa("Typ");
        return;
    }
    if (kinds) kinds->setFontBold(false);
    // Tells whether loads are missing and, if so, already moves the focus to the first load field;
    // the caller only has to return.
    auto loadsMissing = [] {
        if (fw::Ei_MAX > 0) return false;
        if (pm::Control* frame = form().find(names::fraInp_E)) {
            frame->setFontBold(true);
            frame->setVisible(true);
        }
        focus(names::txtInp_E, 1);
        return true;
    };
    // Only options from 12 on have boxes to fill. A catalog family or no choice at all counts as
    // complete here.
    auto sectionMissing = [] {
        const SpecifiedBox* missing = I_Zai >= 12 && I_Zai <= kMaterials ? firstMissingBox(I_Zai) : nullptr;
        if (missing) focus(missing->box, missing->index);
        return missing != nullptr;
    };
    // This design asks for loads before section values, the other one the reverse. The || stops at
    // the first gap, so the focus is not moved a second time.
    if (d.resetForgetsChoices) {
        if (loadsMissing() || sectionMissing()) return;
        // Without a material there is no box to focus, so the frame of choices is highlighted and
        // the click on one carries on.
        if (I_Zai < 1) {
            if (pm::Control* materials = form().find("fraZAI")) {
                materials->setFontBold(true);
                materials->setForeColor(fw::Color_N(3));
            }
            return;
        }
        focus(names::txtEsc);
        Calc();
        return;
    }
    if (sectionMissing() || loadsMissing()) return;
    focus(names::txtEsc);
    // Calculates at once only when nCALC is above zero and a material is chosen; otherwise the end
    // of input is announced. Clr_Input sets nCALC back to 0.
    if (fw::nCALC > 0 && I_Zai >= 1)
        Calc();
    else
        Sousa("End_Input");
}

// Opens the load fields for another entry. The three fields are emptied, but the loads already
// entered stay counted in Ei_MAX.
void Input_Load() {
    Sousa("Input_Inp_E");
    List_Load();
    show(names::lblUse, -1, false);
    show("cmdForm2", -1, false);
    show(names::fraTyp, -1, true);
    show(names::fraInp_E, -1, true);
    for (int j = 1; j <= 3; ++j)
        if (pm::Control* field = form().find(names::txtInp_E, j)) field->setText("");
}

void List_Load() { editor().listLoads(); }

// The marks on the cut and result rows are taken off first, because they belong to the loads as
// they stood before the addition.
void addLoad() {
    show(names::cmdAdd, -1, false);
    show("cmdForm2", -1, false);
    setMark(names::optCut, 1, kOptionRows, 0);
    setMark(names::optUse, 1, kOptionRows, 0);
    Input_Load();
}

// Brings the window back to its state before any input. The counts are zeroed before anything is
// drawn or listed, so old loads and results no longer count by then.
void Clr_Input() {
    const FamilyCheckDesign& d = design();
    fw::PubObj = theForm;
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    fw::I_Use = 0;
    form().cls();
    editor().clearPages();
    show(names::cmdAdd, -1, false);
    show("cmdForm2", -1, false);
    hideSectionFrames();
    for (int i = 1; i <= lengthRows(); ++i) {
        if (pm::Control* b = lengthBox(i)) fw::setFittedText(*b, "");
        if (pm::Control* caption = form().find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    for (int j = 1; j <= 3; ++j) {
        if (pm::Control* field = form().find(names::txtInp_E, j)) field->setText("");
        if (pm::Control* caption = form().find(names::txmInp_E, j)) caption->setForeColor(fw::Color_N(9));
    }
    if (pm::Control* frame = form().find(names::fraInp_E)) frame->setForeColor(fw::Color_N(9));
    setMark(names::optTyp, 1, 3, 0);
    clearMaterialMarks(kMaterials);
    // Row 0 is left alone: it holds the beam's own weight, which each check writes anew before
    // solving.
    for (int r = 1; r <= kOptionRows; ++r) {
        for (int j = 0; j <= 3; ++j) {
            fw::E_(r, j) = 0;
            fw::E_Txt(r, j).clear();
        }
    }
    // Zeroed before gMidasi runs, so the sketch does not start from the former main length. That
    // length is U24 with two supports and U45 for the cantilever.
    beam_si::U24 = 0;
    if (!twoSupports()) beam_si::U45 = 0;
    gMidasi();
    hideResults();
    show(names::fraTyp, -1, true);
    show(names::fraInp_E, -1, true);
    show(names::lblCut, -1, false);
    emptySpecifiedBoxes();
    for (int i = 1; i <= kOptionRows; ++i) {
        if (pm::Control* cut = form().find(names::optCut, i)) {
            cut->setValue(0);
            cut->setVisible(false);
        }
    }
    // Here the load kind, the result row and the material are forgotten too; -2 lies below 1 and
    // so reads as not chosen. Next_Input then finds the emptied lengths and focuses the first. The
    // other design keeps its load kind and material numbers and only moves the focus.
    if (d.resetForgetsChoices) {
        Load_Typ = -2;
        fw::I_Use = -2;
        I_Zai = -2;
        Clr_Zai();
        Next_Input();
        return;
    }
    focus(names::txtInp, 1);
}

// A catalog family needs no further input and is calculated at once. A specified section shows its
// frame and waits in the first of its boxes.
void chooseMaterial(int option) {
    if (option < 1 || option > kMaterials) return;
    I_Zai = static_cast<int16_t>(option);
    if (pm::Control* materials = form().find("fraZAI")) materials->setFontBold(false);
    hideSectionFrames();
    List_Load();
    if (option <= kCatalogFamilies) {
        Clr_Zai();
        setMark(names::optUse, 1, kOptionRows, 0);
        show("cmdForm2", -1, false);
        Calc();
        return;
    }
    static const char* const frames[] = {"fraKukei", "fraMaru", "fraPipe", "fraIZ"};
    // The four frames belong to options 12 to 15, so 13 shows fraMaru. Raising kMaterials above 15
    // needs another frame in the list, or the index runs past its end.
    show(frames[option - 12], -1, true);
    const std::vector<const SpecifiedBox*> boxes = boxesOf(option);
    if (!boxes.empty()) focus(boxes.front()->box, boxes.front()->index);
}

}  // namespace section_selection::family_window

namespace section_selection {

// Keeps the addresses of page and d, so both must stay alive as long as the window is used.
// Building again replaces the former editor and binds everything to the new page.
void buildFamilyCheckWindow(pm::Page& page, const FamilyCheckDesign& d) {
    using namespace family_window;
    theForm = &page;
    theDesign = &d;
    theEditor.emplace(LoadEditorWindow{
        .form = &page,
        .beam = d.rules.beam,
        .sousa = [](const std::string& key) { Sousa(key); },
        .sketch = [] { gMidasi(); },
        .nextInput = [] { Next_Input(); },
        // The family check takes a load at the clamp and asks about one
        // behind it, as about one beyond the free end.
        .refusePointLoadAtClamp = false,
        .askBehindClamp = true,
        .magnitudeCaptions = {"負荷(N)", "負荷(N/m)", "負荷 N*m"},
        .redraw = [] { redrawPage(); },
    });
    // Both calls come after the pointers and the editor are set, since wire already uses editor()
    // and the handlers reach the window through form() and design().
    designWindow(page, d);
    wire(page);
}

}  // namespace section_selection
