/*
 * Lays out the diagram window, where the vertical and the horizontal plane stand side by side with
 * load, stress and deflection below one another. The design step makes the text boxes, mostly
 * hidden and many without text or place, for the drawing code to find by name. Form3_Load runs on
 * the Load event, and the page options turn the load list of the planes.
 */
#include <string>

#include "axle_multiload_sizer.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/page_design.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "plane_diagrams.h"
#include "value_pages/value_pages.h"

namespace axle_multiload_sizer {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// Makes a small borderless text box and leaves it hidden; a caller that wants it seen at once uses
// the returned reference, as the two plane headings do.
pm::Control& addBox(pm::Page& p, const std::string& name, const char* text, double left, double top, double width) {
    auto& b = p.add(ControlKind::TextBox, name);
    b.setText(text);
    b.setBorderless(true);
    b.setFontSize(9);
    b.move(left, top, width, 4.5);
    b.setVisible(false);
    return b;
}

void designForm3(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Form3");
    fw::addFrameworkControls(p, {.guideCaptions = {"操"}});
    addBox(p, "txtmF", "負荷", 5, 27, 14);
    addBox(p, "txtmS", "応力", 5, 52, 14);
    addBox(p, "txtmY", "たわみ", 5, 77, 14);
    // The extremes stand right of the horizontal plane's diagram: wide
    // enough for three significant digits in E notation, and left of the
    // frame line.
    for (const char* plane : {"V", "U"}) {
        // The plane letter is appended to the name, giving for example txtmSmaxV and txtmSmaxU, so
        // both planes have the same set of boxes. They are made empty at 0, 0.
        for (const char* value : {"txtmSmax", "txtmSmin", "txtmYmax", "txtmYmin"})
            addBox(p, std::string(value) + plane, "", 0, 0, 20);
        for (const char* value : {"txtmR2", "txtmR4"}) addBox(p, std::string(value) + plane, "", 0, 0, 24);
    }
    addBox(p, "txtmPrint_dv", "垂直方向 負荷", 0, 0, 30);
    addBox(p, "txtmPrint_du", "水平方向 負荷", 0, 0, 30);
    // The two column headings do not depend on results, so they are visible from the start.
    addBox(p, "Text1", "垂直方向", 50, 15, 20).setVisible(true);
    addBox(p, "Text2", "水平方向", 140, 15, 20).setVisible(true);
    for (auto [name, caption] : {std::pair{"cmdDraw", "作図"}, {"cmdPause", "Pause"}, {"cmdCalc", "計算"}}) {
        auto& b = p.add(ControlKind::CommandButton, name);
        b.setText(caption);
        b.setVisible(false);
    }
    // Under a page of the vertical plane's list.
    value_pages::addPageControls(p, 30, 173);
    static const char* const menu[] = {".", "        <--- 戻る", "     印刷 ", "     終了"};
    fw::addMenu(p, "mnu_Form3", menu);
}

void designForm3WithHandlers(pm::Page& p) {
    designForm3(p);
    p.on(pm::Event::Load, "", [](int) { Form3_Load(); });
    fw::onSecondaryMenu(p, "mnu_Form3");
    p.on(pm::Event::Click, "optPrint", [](int i) {
        // The page turns only when the clicked option exists and is selected.
        if (pm::Control* o = Form3.find("optPrint", i); o && o->value() != 0) turnPlaneListPage(i);
    });
}

}  // namespace

pm::Page Form3("Form3", designForm3WithHandlers);

}  // namespace axle_multiload_sizer
