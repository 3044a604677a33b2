/*
 * Builds the program's one window and connects its events to the functions that do the work. Form1
 * is created with designWithHandlers, which lays out the controls and then registers the handlers;
 * the Load event leads to startUp, which hands the catalog loaders, settings and reset to the
 * framework. From then on a click on a kind opens a candidate list or the size boxes, and further
 * clicks adopt, drop or delete members. Most controls outside the kind frame start hidden and are
 * shown when a step needs them.
 */
#include <string>

#include "brace_rotation_stiffness.h"
#include "catalogs/steel_catalog.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "member_pages.h"
#include "program.h"
#include "torsion/catalog_constants.h"

namespace brace_rotation_stiffness {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// The index is the kind number passed to candidateList, so entry 0 stays empty and the order must
// match the kind constants.
constexpr const char* kKinds[] = {"",           "丸棒",       "SGP",         "Sch  80",   "Sch 160",
                                  "角　 ﾊﾟｲﾌﾟ", "矩形 ﾊﾟｲﾌﾟ", "板付きﾁｬﾝﾈﾙ", "ﾌﾗｯﾄ　ﾊﾞ-", "特 矩形 ﾊﾟｲﾌﾟ"};

// The headings come first; the two entries after them are input rows 1 and 2, which rowValue reads
// as tie length in mm and torque in N*m.
constexpr fw::InputTableRow kRows[] = {
    {"項目", "数値", "単位"}, {" ねじれ材 長さ", "1000", "mm"}, {" ねじり ﾄﾙｸ", "5000", "N*m"}};

// The kinds: catalog families in the left column, given dimensions right.
void addKinds(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraZa");
    frame.setText("つなぎ材 材質");
    frame.move(72, 9, 66, 38);
    auto heading = [&](const char* name, const char* text, double left) {
        auto& l = p.add(ControlKind::Label, name);
        l.setText(text);
        l.setContainer("fraZa");
        // Clear of the frame's caption above.
        l.move(left, 4, 28, 3.8);
    };
    heading("lblZa_Cat", "市販 形鋼", 3);
    heading("lblZa_Dim", "寸法 指定", 34);
    for (int k = 1; k <= 9; ++k) {
        auto& o = p.add(ControlKind::OptionButton, "optZa", k);
        o.setText(kKinds[k]);
        o.setContainer("fraZa");
        // Positions are inside the frame. Kind 7 sits at 8 + 3.9 * 6 = 31.4 and ends at 35.2,
        // within the frame's height of 38; kinds 8 and 9 start again at the top of the right
        // column.
        if (k <= 7)
            o.move(3, 8 + 3.9 * (k - 1), 30, 3.8);
        else
            o.move(34, 8 + 3.9 * (k - 8), 30, 3.8);
    }
}

// Boxes of a section of given dimensions, its adopt and drop buttons.
void addGivenSection(pm::Page& p) {
    // Three boxes serve both given kinds: a flat bar uses two, a rectangular pipe all three. Their
    // left edges are 5, 27 and 49, which leaves 2 between boxes 20 wide. givenSection writes the
    // captions.
    for (int i = 1; i <= 3; ++i) {
        const double left = 5 + 22 * (i - 1);
        auto& caption = p.add(ControlKind::Label, "lblSize", i);
        caption.setAutoSize(true);
        caption.move(left, 31);
        caption.setVisible(false);
        auto& box = p.add(ControlKind::TextBox, "txtSize", i);
        box.setAlign(pm::TextAlign::Right);
        box.move(left, 35, 20, 5.3);
        box.setVisible(false);
    }
    auto button = [&](const char* name, const char* caption, double left) {
        auto& b = p.add(ControlKind::CommandButton, name);
        b.setText(caption);
        b.move(left, 42, 18, 5.5);
        b.setVisible(false);
    };
    button("cmdUse", "採用", 5);
    button("cmdCut", "不採用", 27);
}

// Pick buttons of the candidates (1..50) and delete buttons of the members
// (51..100), placed beside their rows when shown.
void addRowButtons(pm::Page& p) {
    for (const char* name : {"txmIuse", "txmIcut"}) {
        auto& l = p.add(ControlKind::Label, name);
        // The fifth letter tells the two names apart: 'u' in txmIuse, 'c' in txmIcut.
        l.setText(name[4] == 'u' ? "採用" : "削除");
        l.setAutoSize(true);
        l.setVisible(false);
    }
    for (int i = 1; i <= kLastMember; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optIuse", i);
        o.move(x0 - 5, y0, 3.5, 3.5);
        o.setVisible(false);
    }
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    fw::addInputTable(p, kRows, {.unitWidth = 14});
    addKinds(p);
    addGivenSection(p);
    addRowButtons(p);
    // Right of the twist's texts, over the table.
    value_pages::addPageControls(p, 140, 40);
    fw::addHintTimer(p, 2000, true);
    fw::addReferenceBox(p, 142, 36, 60);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",   "       再入力", "       Sample",  "       Read Me",
                                       "       公式", "   　　印刷",   "       終了    "};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs =
                                [] {
                                    catalogs::Katakou_Data();
                                    torsion::d_Twist();
                                },
                            .settings =
                                [] {
                                    // The count of input rows. inputRowEnter, Inp_Chk_Next and
                                    // Restart_Input carry the same 2, so a further row has to be
                                    // added in all of them.
                                    fw::rowsWithDefaults(2);
                                    fw::nInp_E = kColumns;
                                },
                            .title = std::string("材料力学") + "( SI 単位 )",
                            .reset = Restart_Input,
                        });
}

// A click handler acts only on a button that is set, so a click event arriving for a cleared
// button does nothing. A button that doesn't exist counts as not set.
bool isSet(const char* name, int i) {
    pm::Control* o = Form1.find(name, i);
    return o && o->value() != 0;
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter});
    p.on(pm::Event::Click, "optZa", [](int k) {
        if (isSet("optZa", k)) candidateList(k);
    });
    p.on(pm::Event::GotFocus, "txtSize", [](int i) {
        // Builds a key such as "txtSize2"; the guide table matches the first part and takes the
        // box number from the end.
        Sousa("txtSize" + fw::NumText(i));
        if (pm::Control* b = Form1.find("txtSize", i)) b->setBackColor(pm::Colour{0xFFFFC0});
    });
    p.on(pm::Event::LostFocus, "txtSize", [](int i) {
        if (pm::Control* ref = Form1.find(names::fraRef)) ref->setVisible(false);
        if (pm::Control* b = Form1.find("txtSize", i)) b->setBackColor(pm::kWindowBackground);
    });
    // A click empties the box for a fresh value. Enter on the empty box then puts in the default.
    p.on(pm::Event::Click, "txtSize", [](int i) {
        if (pm::Control* b = Form1.find("txtSize", i)) b->setText("");
    });
    // The key goes by reference, so that sizeKey can swallow it by setting it to 0.
    p.onKey("txtSize", [](int i, int& key) { sizeKey(i, key); });
    p.on(pm::Event::Click, "cmdUse", [](int) { adoptPreview(); });
    p.on(pm::Event::Click, "cmdCut", [](int) { dropPreview(); });
    // One array of buttons does two jobs, and the index is the table row in both: up to
    // kCandidates it is a row of O_ to adopt, above that a row of E_ to delete.
    p.on(pm::Event::Click, "optIuse", [](int i) {
        if (!isSet("optIuse", i)) return;
        if (i <= kCandidates)
            adoptCandidate(i);
        else
            deleteMember(i);
    });
    p.on(pm::Event::Click, "optPrint", [](int i) {
        if (isSet("optPrint", i)) turnMemberPage(i);
    });
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { menu(n); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

// Ei_MAX is the last used row of E_, not a count. Members start after row 50, so 50 means none and
// 53 means three.
int memberCount() { return fw::Ei_MAX - kCandidates; }

}  // namespace brace_rotation_stiffness
