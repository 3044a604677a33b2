/*
 * Lays out the program's window and connects its controls to their handlers. Form1 is built with
 * designWithHandlers, which places the controls first and then binds events to them by control
 * name. Clicks and the Enter key reach the handlers through runOnWindow, and the index of the
 * control tells a handler which option or row was used. The Load event runs startUp, which passes
 * on the catalog loader, takes the default length and count from the boxes, and names Inp_Clear as
 * the reset step.
 */
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "catalogs/steel_catalog.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "program.h"
#include "section_mass_tally.h"
#include "weights.h"
#include "window.h"

namespace section_mass_tally {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// The frame starts hidden, so a choice appears once the steps before it call for it. Its name is
// what the builders below hand to setContainer.
pm::Control& addFrame(pm::Page& p, const char* name, const char* caption, double left, double top, double width,
                      double height) {
    auto& f = p.add(ControlKind::Frame, name);
    f.setText(caption);
    f.move(left, top, width, height);
    f.setVisible(false);
    return f;
}

// The index i serves three ends: it numbers the control, it picks the caption, and it is the
// number a click handler receives. Captions kept in arrays therefore need i - 1. With first = 1
// the third option sits at top + 2 * kPitch.
void addOptions(pm::Page& p, const char* name, const char* frame, int first, int last, double width,
                const std::function<std::string(int)>& caption, double top = kFirst) {
    for (int i = first; i <= last; ++i) {
        auto& o = p.add(ControlKind::OptionButton, name, i);
        o.setText(caption(i));
        o.setContainer(frame);
        o.move(1.5, top + kPitch * (i - first), width, 3.8);
    }
}

void addChoiceFrames(pm::Page& p) {
    addFrame(p, "fraShurui", "形鋼種類", 0, 11, 29, 15.5);
    const char* kinds[] = {"市販形鋼", "市販形鋼以外"};
    // The caption callbacks hold the local arrays by reference. That works because addOptions
    // calls them before it returns and does not store them.
    addOptions(
        p, "optShurui", "fraShurui", 1, 2, 26, [&](int i) { return kinds[i - 1]; }, 4.5);
    addFrame(p, "fraKatakou", "市販形鋼", 0, 28, 29, 50);
    // The order fixes the family numbers 1 to 11. Family 1, the flat bar, is picked by thickness
    // and width; the others are picked by a row of the catalog.
    const char* families[] = {"ﾌﾗｯﾄ ﾊﾞ-", "丸棒",   "ｱﾝｸﾞﾙ",   "ﾁｬﾝﾈﾙ",      "軽溝形鋼",  "H形鋼",
                              "SGP",      "Sch 80", "Sch 160", "角   ﾊﾟｲﾌﾟ", "矩形 ﾊﾟｲﾌﾟ"};
    addOptions(p, "optKatakou", "fraKatakou", 1, 11, 26, [&](int i) { return families[i - 1]; });
    // Takes the same place as fraKatakou, so the two are not meant to be visible together.
    addFrame(p, "fraOther", "市販形鋼以外", 0, 28, 29, 46);
    const char* materials[] = {"SS400", "鋳鉄", "ｱﾙﾐ ", "亜鉛", "ﾏｸﾞﾈｼｭｳﾑ", "銅", "その他"};
    addOptions(p, "optMat", "fraOther", 1, 7, 26, [&](int i) { return materials[i - 1]; });
    auto& label = p.add(ControlKind::Label, "lblEw");
    label.setText("比重");
    label.setAutoSize(true);
    label.setTransparent(true);
    label.setContainer("fraOther");
    label.move(2, 34);
    // currentItem reads the specific gravity from this box whatever the material, so it must hold
    // a number above 0 before a plain shape can become an item.
    auto& ew = p.add(ControlKind::TextBox, "txtEw");
    ew.setContainer("fraOther");
    ew.move(11, 33.5, 15, 5);
    addFrame(p, "fraShape", "断面 形状", 0, 77, 29, 33);
    // The loop below reads this array up to kShapes - 1, so a new shape needs both a caption here
    // and a higher kShapes.
    const char* shapes[] = {"矩形 板,棒", "丸棒", "溝形", "丸   ﾊﾟｲﾌﾟ", "矩形 ﾊﾟｲﾌﾟ", "台形", "扇形"};
    addOptions(p, "optShape", "fraShape", 1, kShapes, 26, [&](int i) { return shapes[i - 1]; });
    addFrame(p, "fraSize", "断面 寸法", 30, 77, 40, 21);
    // Each row pairs a disabled box for the dimension's name with the box typed into, at tops 4,
    // 9.5 and 15 within the frame. A shape may use fewer than three rows.
    for (int i = 1; i <= 3; ++i) {
        auto& caption = p.add(ControlKind::TextBox, "txmSize", i);
        caption.setContainer("fraSize");
        caption.setEnabled(false);
        caption.move(1.5, 4 + 5.5 * (i - 1), 20, 5);
        auto& box = p.add(ControlKind::TextBox, "txtSize", i);
        box.setContainer("fraSize");
        box.move(21.5, 4 + 5.5 * (i - 1), 17, 5);
    }
    addFrame(p, "fraYobi", "呼び", 30, 28, 40, 180);
    auto& header = p.add(ControlKind::TextBox, "txmYobi");
    header.setContainer("fraYobi");
    header.setEnabled(false);
    header.setBorderless(true);
    header.move(5.5, 3.5, 29, 4);
    // The captions start empty because they depend on the family. The tests hold families 2 to 11
    // to at most 41 sizes, the number of buttons made here.
    addOptions(
        p, "optYobi", "fraYobi", 1, 41, 37, [](int) { return std::string(); }, 8);
    // Stands where fraYobi stands: flat bars use this frame and fraB, the other families use the
    // size list.
    addFrame(p, "fraT", "板厚", 30, 28, 18, 42);
    addOptions(p, "optT", "fraT", 1, 9, 15, [](int i) {
        // A one-digit thickness gets a leading space, so that 6 becomes " 6" and lines up with the
        // two-digit ones.
        const std::string t = fw::NumText(kFlatThicknesses[static_cast<std::size_t>(i - 1)]);
        return t.size() < 2 ? " " + t : t;
    });
    addFrame(p, "fraB", "板幅", 49, 28, 18, 75);
    addOptions(p, "optB", "fraB", 1, 17, 15, flatWidthCaption);
}

void addLengthFrame(pm::Page& p) {
    addFrame(p, "fraInpE", "長さ,個数", 72, 28, 46, 17);
    const char* captions[] = {" 長さ (mm)", " 個数"};
    // startUp reads these texts back as the defaults for an Enter in an empty box, so a change
    // here changes the default length and count.
    const char* defaults[] = {"1000", "1"};
    for (int i = 1; i <= 2; ++i) {
        auto& caption = p.add(ControlKind::TextBox, names::txmInp_E, i);
        caption.setText(captions[i - 1]);
        caption.setContainer("fraInpE");
        caption.setEnabled(false);
        caption.move(1.5, 4 + 6 * (i - 1), 24, 5);
        auto& box = p.add(ControlKind::TextBox, names::txtInp_E, i);
        box.setText(defaults[i - 1]);
        box.setAlign(pm::TextAlign::Right);
        box.setContainer("fraInpE");
        box.move(26, 4 + 6 * (i - 1), 18, 5);
        box.setTabIndex(i);
    }
}

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Form1");
    p.setFontSize(9.75);
    fw::addFrameworkControls(p, {.guideCaptions = {"操"}});
    addChoiceFrames(p);
    addLengthFrame(p);
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setVisible(false);
    for (int i = 1; i <= 50; ++i) p.add(ControlKind::OptionButton, names::optUse, i).setVisible(false);
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setEnabled(false);
    fw::addReferenceBox(p, 120, 37, 70);
    // The three entries after the heading follow the order of the commands in menu(): clear,
    // print, end.
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "        再入力", "        印刷", "        終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = [] { catalogs::Katakou_Data(); },
                            .settings =
                                [] {
                                    fw::nInp = 0;
                                    // Matches the two rows that addLengthFrame makes.
                                    fw::nInp_E = 2;
                                    // The defaults have to be taken before Inp_Clear runs, because
                                    // Choice_Clear empties these same boxes; read later, both
                                    // would be 0.
                                    for (int i = 1; i <= 2; ++i)
                                        if (pm::Control* b = Form1.find(names::txtInp_E, i))
                                            fw::Inp_E_Def(i) = fw::CSng(fw::Val(b->text()));
                                },
                            .title = "",
                            .reset = Inp_Clear,
                        });
}

// The page is captured as a pointer, so it has to outlive the stored handler, as the global Form1
// does.
template <class Handler>
void onClick(pm::Page& p, std::string_view name, Handler handler) {
    pm::Page* page = &p;
    p.on(pm::Event::Click, std::string(name),
         [page, handler](int i) { fw::runOnWindow(*page, [handler, i] { handler(i); }); });
}

template <class Handler>
void onEnter(pm::Page& p, std::string_view name, Handler handler) {
    pm::Page* page = &p;
    p.onKey(std::string(name), [page, handler](int i, int& key) {
        if (key != pm::kKeyEnter) return;
        // Clearing the key uses up the Enter before the handler runs; other keys have already
        // returned unchanged.
        key = 0;
        fw::runOnWindow(*page, [handler, i] { handler(i); });
    });
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", startUp);
    onClick(p, "optShurui", kindClick);
    onClick(p, "optKatakou", familyClick);
    onClick(p, "optT", thicknessClick);
    onClick(p, "optB", widthClick);
    onClick(p, "optYobi", sizeClick);
    onClick(p, "optMat", materialClick);
    onClick(p, "optShape", shapeClick);
    onEnter(p, "txtEw", [](int) { gravityEnter(); });
    onEnter(p, "txtSize", dimensionEnter);
    onEnter(p, names::txtInp_E, lengthCountEnter);
    p.on(pm::Event::GotFocus, names::txtInp_E, [](int i) {
        // Gives the key "Inp_E1" or "Inp_E2", from which entryHint takes the row number.
        Sousa("Inp_E" + fw::NumText(i));
        fw::Inp_E_GotFocus(i);
    });
    p.on(pm::Event::LostFocus, names::txtInp_E, [](int i) { fw::Inp_E_LostFocus(i); });
    onClick(p, names::mnu_Form1, menu);
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace section_mass_tally
