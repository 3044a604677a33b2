// The selection window: conditions and factors, the required life, and the
// catalog's guides that carry the loads of the last calculation.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "fw/window_commands.h"
#include "guide_selection.h"
#include "rail_carriage_sizer.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace rail_carriage_sizer {

namespace {

namespace names = fw::names;
pm::Page& form() { return Form2_rail_carriage_sizer; }

// The life entered with Enter and the requirement of the last start.
struct SelectionState {
    // In thousands of travels, as the unit beside the box says. Set by lifeEnter alone and 0 until
    // then; Calc_Sentei takes the life from here, not from the box.
    float N_need = 0;
    // Replaced by Calc_Sentei once the inputs are accepted, then read by printListing for the
    // three lines above the table.
    Requirement need;
};
SelectionState sel;
void resetSelection() { sel = {}; }
RESETS_ENTRY("rail_carriage_sizer selection window", resets::Layer::Programs, &resetSelection);

constexpr pm::Colour kEntering = 0xFFFFC0;
// Must equal the number of factor lists that designForm2 passes for each kind. With a count too
// low, hideFactorFrames would leave the last frame standing over the next one.
constexpr int kDynamicFrames = 3, kStaticFrames = 4;

// An index of -1 means a control that is not part of an array. The helpers below test the result,
// so a name that is not found is skipped, or reads as empty or not set.
pm::Control* ctlForm2(std::string_view name, int index = -1) { return form().find(name, index); }
void showForm2(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = ctlForm2(name, index)) c->setVisible(visible);
}
std::string text(std::string_view name) {
    pm::Control* c = ctlForm2(name);
    return c ? c->text() : std::string();
}
// A box with nothing but blanks counts as empty.
bool holdsText(std::string_view name) { return !fw::trimSpaces(text(name)).empty(); }
void setForm2Text(std::string_view name, const std::string& t) {
    if (pm::Control* c = ctlForm2(name)) c->setText(t);
}
void setBack(std::string_view name, pm::Colour c) {
    if (pm::Control* b = ctlForm2(name)) b->setBackColor(c);
}
pm::Colour background() { return form().backColor(); }
void focusOn(std::string_view name) {
    if (pm::Control* c = ctlForm2(name)) form().setFocus(*c);
}
bool isSet(std::string_view name, int index) {
    pm::Control* o = ctlForm2(name, index);
    return o && o->value() != 0;
}
void unset(std::string_view name, int index) {
    if (pm::Control* o = ctlForm2(name, index)) o->setValue(0);
}

// Clicks, menu choices and Enter in the life box all pass through here; load, close, focus and
// change handlers call their functions directly.
void commandForm2(std::function<void()> work) { fw::runOnWindow(form(), std::move(work)); }

// Every factor frame out of sight, their captions blue for the next choice.
void hideFactorFrames() {
    for (int k = 1; k <= kDynamicFrames; ++k) {
        showForm2("fraEfmd", false, k);
        if (pm::Control* f = ctlForm2("fraEfmd", k)) f->setForeColor(fw::Color_N(3));
    }
    for (int k = 1; k <= kStaticFrames; ++k) {
        showForm2("fraEfsd", false, k);
        if (pm::Control* f = ctlForm2("fraEfsd", k)) f->setForeColor(fw::Color_N(3));
    }
}

void clickLines(const char* what, fw::GuideLines& g) {
    g(1) = std::string(what) + " を 指定して下さい";
    g(3) = std::string("ﾏｳｽの矢印を ") + what + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
}

// Built once, on the first call. The option keys name the choice just made, while their lines ask
// for the next one: "optEfm" asks for the load factor and "optEfmd" for the static condition.
const fw::GuideTable& guideTableForm2() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "Start", .lines = [](const std::string&, fw::GuideLines& g) { clickLines("動的条件", g); }},
                {.key = "optEfm", .lines = [](const std::string&, fw::GuideLines& g) { clickLines("荷重係数", g); }},
                {.key = "optEfmd", .lines = [](const std::string&, fw::GuideLines& g) { clickLines("静的条件", g); }},
                {.key = "txtN_need",
                 .lines =
                     [](const std::string&, fw::GuideLines& g) {
                         g(1) = std::string("所要寿命") + " を 入力して下さい";
                         g(5) = "単位 は k回 です";
                     }},
                {.key = "End_Inp",
                 .lines = fw::fixedLines({std::string("条件、寿命の変更 が なければ　開始") + " を ｸﾘｯｸして下さい"})},
                {.key = "Calc",
                 .lines = fw::fixedLines(
                     {std::string("条件、寿命の変更 が なければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい"})},
            },
        .title = "Sub Sousa",
        .unknownFocusToEsc = false,
    };
    return kTable;
}

// This window's guide lines.
void Sousa2(const std::string& key) { fw::showGuide(guideTableForm2(), key); }

// Under the factor frames, left of the boxes: room for loads of eight
// digits in E notation.
void loadLines() {
    const float x = 112;
    // Cells 0 to 2 of row 0 in V_ are the ones Calc_Sentei reads, so the window shows the very
    // stroke and loads used for the selection.
    fw::Moji_XY_M4(3, x, 54, 10, "ｽﾄﾛ-ｸ (mm) =" + fw::NumTextSigned(fw::V_(0, 0)));
    fw::Moji_XY_M4(3, x, 59, 10, "動荷重 (N) =" + fw::NumTextSigned(fw::V_(0, 1)));
    fw::Moji_XY_M4(3, x, 64, 10, "静荷重 (N) =" + fw::NumTextSigned(fw::V_(0, 2)));
}

void load(int) {
    fw::setGuidance(form(), false);
    // The drawing calls in loadLines take no page argument, so the current page has to be set
    // before they run.
    fw::PubObj = &form();
    form().show();
    form().setCaption(fw::Pro_Name + std::string(10, ' ') + fw::Pro_Date);
    loadLines();
    for (int i = 1; i <= 9; ++i)
        if (pm::Control* l = ctlForm2(names::lblSousa, i)) l->setText("");
    if (pm::Control* f = ctlForm2("fraEfm")) f->setForeColor(fw::Color_N(3));
    fw::Form_Ini();
    if (pm::Control* esc = ctlForm2(names::txtEsc)) esc->move(230, 1);
    focusOn(names::txtEsc);
    Sousa2("Start");
    setBack("txtEfm", background());
}

// Runs when the static factor changes. On a first pass the life is still empty and nothing
// happens; on a later pass, with load factor and life kept, a new static factor brings Start back
// without a new Enter.
void startShownWhenComplete() {
    if (holdsText("txtEfm") && holdsText("txtN_need")) showForm2(names::cmdCalc, true);
}

void optEfm_Click(int k) {
    if (!isSet("optEfm", k)) return;
    Sousa2("optEfm");
    // Start is withdrawn while a factor is open, so that a condition cannot be changed and the old
    // factor calculated with it. Hiding all the frames first leaves just frame k in their common
    // place.
    showForm2(names::cmdCalc, false);
    hideFactorFrames();
    showForm2("fraEfmd", true, k);
}

// The index is ten times the condition number plus the position in its list: 23 is the third
// factor of condition 2, captioned "1.7", and that caption becomes the text of txtEfm. The isSet
// test also covers a missing option, which makes the dereference below valid.
void optEfmd_Click(int index) {
    if (!isSet("optEfmd", index)) return;
    setForm2Text("txtEfm", ctlForm2("optEfmd", index)->text());
    hideFactorFrames();
    if (pm::Control* f = ctlForm2("fraEfs")) f->setForeColor(fw::Color_N(3));
    // Cleared only after its caption has been copied, so the frame shows no old choice when it
    // opens again.
    unset("optEfmd", index);
    // With the static factor and life already present this was a correction, and Start can come
    // back at once; otherwise the guidance moves on to the static condition.
    if (holdsText("txtEfs") && holdsText("txtN_need")) {
        showForm2(names::cmdCalc, true);
        Sousa2("End_Inp");
    } else {
        Sousa2("optEfmd");
    }
}

void optEfs_Click(int k) {
    if (!isSet("optEfs", k)) return;
    // The load factor comes first. Without it the static choice is undone on all four options, the
    // guidance returns to the first step and no frame opens.
    if (!holdsText("txtEfm")) {
        Sousa2("Start");
        for (int i = 1; i <= 4; ++i) unset("optEfs", i);
        svc::services().msgBox(std::string(kDynamicConditions) + " を 指定して下さい", svc::kOkOnly, "");
        return;
    }
    showForm2(names::cmdCalc, false);
    hideFactorFrames();
    showForm2("fraEfsd", true, k);
}

void optEfsd_Click(int index) {
    if (!isSet("optEfsd", index)) return;
    setForm2Text("txtEfs", ctlForm2("optEfsd", index)->text());
    hideFactorFrames();
    showForm2("fraLife", true);
    unset("optEfsd", index);
    // The focus handler of the life box takes over from here with its guidance and colours.
    focusOn("txtN_need");
}

void lifeEnter() {
    Sousa2("End_Inp");
    // An empty box gets the default before it is read: 100, which the legend gives as 100 thousand
    // travels.
    if (!holdsText("txtN_need")) setForm2Text("txtN_need", "100");
    sel.N_need = fw::boxValue(form(), "txtN_need");
    setBack("txtN_need", background());
    showForm2(names::cmdCalc, true);
}

// Guidance mode toggled, then the quickest way to a start: the first
// conditions with factor 1, the life next.
void presetQuickest() {
    fw::toggleGuidance();
    // The load factor is filled in before the static condition is set, because optEfs_Click
    // refuses while txtEfm is empty. The factor frames are hidden afterwards, since the click
    // handlers of these options open them. Enter in the life box is still needed to store the life
    // and show Start.
    if (pm::Control* o = ctlForm2("optEfm", 1)) o->setValue(1);
    setForm2Text("txtEfm", "1");
    if (pm::Control* o = ctlForm2("optEfs", 1)) o->setValue(1);
    setForm2Text("txtEfs", "1");
    showForm2("fraEfmd", false, 1);
    showForm2("fraEfsd", false, 1);
    showForm2("fraLife", true);
    focusOn("txtN_need");
}

// Serves both the menu entry and the closing of the window.
void back() {
    fw::backToMainForm(form());
    // The main window's mark follows the guidance mode this window left.
    if (pm::Control* an = Form1.find(names::lblAN)) an->setVisible(fw::AN_Mode == -1);
}

constexpr const char* kNoGuide =
    "仕様を満足する直動ガイドがありません。\r\r"
    "対策　1\r"
    "   所要寿命の回数を減らして、\r"
    "   その所要寿命に達したら,部品交換をする様に指示して下さい。\r\r\r"
    "対策　2\r"
    "   このプログラムには 準標準品は登録してありません。\r"
    "   準標準品の採用時には、「ご採用に際してはﾒｰｶｰにお問い合わせ下さい。」と記載されています。\r"
    "   部品交換を避けたい時は、ﾒｰｶｰにお問い合わせ下さい。";

// Right-aligned in n characters (half-width digits).
std::string rightAligned(const std::string& t, std::size_t n) {
    // The length test also keeps the unsigned subtraction from wrapping; a longer text is returned
    // whole. "> 1e10" in 9 characters gets three leading blanks.
    return t.size() >= n ? t : std::string(n - t.size(), ' ') + t;
}

// Characters from the nominal size on: "HSR 20 LB" -> "20".
std::string nominalSize(const std::string& designation) {
    // The length test avoids substr throwing on a designation shorter than four characters.
    // Without a second blank, find gives npos and the whole rest is the size.
    const std::string rest = designation.size() > 4 ? designation.substr(4) : "";
    return rest.substr(0, rest.find(' '));
}

// Prints the rows held in R_ and R_Txt: load and requirement lines first, then headings, row
// spacing and cell values, and last the fitted table.
void printListing() {
    if (fw::Ri_MAX == 0) {
        svc::services().msgBox("プリントする結果がありません", svc::kExclamation, "Sub Print_R");
        return;
    }
    fw::PubObj = &form();
    form().cls();
    for (int c = 1; c <= 4; ++c) fw::Head_Txt(2, c) = "";
    loadLines();
    fw::Moji_XY(1, 18, 68, 10, "所要走行距離 =" + fw::NumTextSigned(sel.need.L_need) + " (km)");
    fw::Moji_XY(1, 65, 68, 10, "所要 C =" + fw::NumTextSigned(sel.need.C_need) + " (kN)");
    fw::Moji_XY(1, 105, 68, 10, "所要 Co =" + fw::NumTextSigned(sel.need.Co_need) + " (kN)");

    // One entry per printed column. keta is -1 in columns 1, 9, 10, 12 and 13, the same ones whose
    // O_Txt is filled below; the others give their number of decimals. A change of a column
    // between number and text has to be made in both places.
    struct Column {
        const char* head1;
        const char* head2;
        int keta, width;
    };
    // Life and its ratio are printed as texts: a life beyond 1e10 km shows
    // as "> 1e10".
    static const Column columns[] = {
        {"呼び", "", -1, 12},
        {"全高", "mm", 1, 5},
        {"幅", "mm", 1, 6},
        {"長さ", "mm", 1, 6},
        {"幅", "mm", 1, 5},
        {"高さ", "mm", 1, 6},
        {" C", " kN", 3, 8},
        {" Co", " kN", 3, 7},
        {"許容走行距離", "   km", -1, 13},
        {"  寿命", "  安全率", -1, 11},
        {"静荷重", "安全率", 1, 7},
        {"材質", "", -1, 9},
        {"取付", "", -1, 7},
    };
    for (int c = 1; c <= 13; ++c) {
        const Column& col = columns[c - 1];
        fw::Head_Txt(1, c) = col.head1;
        fw::Head_Txt(2, c) = col.head2;
        fw::Col_Keta(c) = static_cast<int16_t>(col.keta);
        fw::Col_Width(c) = static_cast<int16_t>(col.width);
    }
    // Starts at row 2 because each row is compared with the one before. A new series, seen in the
    // first three characters, sets 0.5; within HSR a new nominal size sets -0.5, as between "HSR
    // 20 LB" and a size 25 row. Other series get no mark for a change of size.
    for (int r = 2; r <= fw::Ri_MAX; ++r) {
        const std::string& a = fw::R_Txt(r - 1, 1);
        const std::string& b = fw::R_Txt(r, 1);
        if (a.substr(0, 3) != b.substr(0, 3)) {
            fw::Row_Space(r) = 0.5f;
        } else if (b.substr(0, 3) == "HSR" && nominalSize(a) != nominalSize(b)) {
            fw::Row_Space(r) = -0.5f;
        }
    }
    for (int r = 1; r <= fw::Ri_MAX; ++r) {
        for (int c = 0; c <= 13; ++c) fw::O_(r, c) = fw::R_(r, c);
        for (int c : {1, 12, 13}) fw::O_Txt(r, c) = fw::R_Txt(r, c);
        // The padding widths 11 and 9 are two less than the column widths 13 and 11, which keeps a
        // gap to the column before.
        fw::O_Txt(r, 9) = rightAligned(fw::R_Txt(r, 9), 11);
        fw::O_Txt(r, 10) = rightAligned(fw::R_Txt(r, 10), 9);
    }
    // Each column at least as wide as its values and header lines need.
    const float size = fw::fitTable(1, 13, fw::Ri_MAX, 2, 12, 10);
    // Uses the size returned by fitTable, so the fitting has to come after the cells and headings
    // are filled.
    fw::PrintJL_2(12, 70, size, 0, 2, -1, fw::Ri_MAX, 13);
    fw::Row_Flag_Clr();
}

}  // namespace

// Carries out the selection: takes the loads from V_, the factors from their boxes and the life
// from sel, derives the requirement, lists the guides that meet it and prints them. A refusal
// returns before the window or the stored requirement is touched, so the user can correct the
// entry and press Start again.
void Calc_Sentei() {
    fw::PubObj = &form();
    const float S = fw::V_(0, 0), Pm = fw::V_(0, 1), Pmax = fw::V_(0, 2);
    // The factors may have been typed without Enter: read as every box is.
    const float Efm = fw::boxValue(form(), "txtEfm"), Efs = fw::boxValue(form(), "txtEfs");
    // An empty text means the inputs are accepted; anything else is the reason shown to the user.
    if (const std::string why = selectionRefusal(Pm, Efm, Efs, sel.N_need); !why.empty()) {
        svc::services().msgBox(why, svc::kExclamation, "Sub Calc_Sentei");
        return;
    }
    // The focus moves away before the Start button and the life frame are hidden. Start then stays
    // hidden until a factor is chosen again or the life is entered with Enter.
    focusOn(names::txtEsc);
    showForm2(names::cmdCalc, false);
    showForm2("fraLife", false);
    sel.need = requirement(S, Pm, Pmax, Efm, Efs, sel.N_need);
    fillListing(listGuides(sel.need, Pm, Efm), sel.need);
    // The row count is valid only after fillListing. The message's first remedy, a shorter life,
    // needs just a new value and Enter, which shows Start again.
    if (fw::Ri_MAX == 0) {
        svc::services().msgBox(kNoGuide, svc::kOkOnly, "");
        return;
    }
    printListing();
    Sousa2("Calc");
}

// n is the position in the menu array of designForm2: the dot, back, print, end.
void selectionMenu(int n) {
    fw::PubObj = &form();
    switch (n) {
        case 0: presetQuickest(); break;
        case 1: back(); break;
        case 2: fw::Printer_Print(); break;
        // Needs no break: should the call return, the default below does nothing but break.
        case 3: fw::endProgram();
        default: break;
    }
}

// Called at the end of designForm2; the names here must match those of the controls it creates.
// The click handlers copy the index into the work they pass on, so it does not depend on the
// handler's own arguments staying alive.
void wireSelectionHandlers(pm::Page& p) {
    p.on(pm::Event::Load, "", load);
    p.on(pm::Event::Close, "", [](int) { back(); });
    p.on(pm::Event::Click, "optEfm", [](int k) { commandForm2([k] { optEfm_Click(k); }); });
    p.on(pm::Event::Click, "optEfmd", [](int k) { commandForm2([k] { optEfmd_Click(k); }); });
    p.on(pm::Event::Click, "optEfs", [](int k) { commandForm2([k] { optEfs_Click(k); }); });
    p.on(pm::Event::Click, "optEfsd", [](int k) { commandForm2([k] { optEfsd_Click(k); }); });
    p.on(pm::Event::Change, "txtEfs", [](int) { startShownWhenComplete(); });
    for (const char* name : {"txtEfm", "txtEfs"})
        p.on(pm::Event::GotFocus, name, [name](int) {
            // The focus is passed on before the box is coloured, because the LostFocus handlers
            // set the background back and would undo a colour set earlier.
            focusOn(names::txtEsc);
            setBack(name, kEntering);
        });
    p.on(pm::Event::LostFocus, "txtEfm", [](int) { setBack("txtEfm", background()); });
    p.on(pm::Event::LostFocus, "txtEfs", [](int) {
        setBack("txtEfm", background());
        setBack("txtEfs", background());
    });
    p.on(pm::Event::GotFocus, "txtN_need", [](int) {
        Sousa2("txtN_need");
        // The factor boxes keep the entering colour after passing their focus on, so it is taken
        // off both here.
        setBack("txtEfm", background());
        setBack("txtEfs", background());
        setBack("txtN_need", kEntering);
    });
    p.onKey("txtN_need", [](int, int& key) {
        if (key != pm::kKeyEnter) return;
        // Zeroing the key consumes the Enter, so the box does not handle it as well.
        key = 0;
        commandForm2(lifeEnter);
    });
    p.on(pm::Event::Click, names::cmdCalc, [](int) { commandForm2(Calc_Sentei); });
    p.on(pm::Event::Click, names::mnu_Form2, [](int n) { commandForm2([n] { selectionMenu(n); }); });
}

}  // namespace rail_carriage_sizer
