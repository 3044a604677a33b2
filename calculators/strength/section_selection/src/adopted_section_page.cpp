// The adopted-section page: its controls, its menu, and the Load event that
// builds the whole page from the adopted row.
#include "section_selection/adopted_section_page.h"
#include "fw/page_design.h"

#include <string>

#include "adopted_section_layout.h"
#include "beam_solvers/beam_si.h"
#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/rounding.h"
#include "fw/secondary_page.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "svc/services.h"
#include "value_pages/value_pages.h"
#include "gravity.h"

namespace section_selection {
namespace {

using adopted::BeamLayout;
using pm::ControlKind;

constexpr float kSectionTableX = 25, kSectionTableFont = 10;
constexpr float kLabelLeft = 25;
// The load table's rows down to the page's bottom; a longer table is shown
// in pages, their options under the deflection notes.
constexpr value_pages::Split kLoadRowsSplit{16, 16};
constexpr double kPagesLeft = 116, kPagesTop = 162;
value_pages::Pages loadRowsShown(kLoadRowsSplit);

bool isCantilever(const AdoptedSectionVariant& v) { return v.beam == AdoptedBeam::Cantilever; }
std::string menuName(const AdoptedSectionVariant& v) { return isCantilever(v) ? "mnu_Form3" : "mnu_Form2"; }

// ---- design ----

pm::Control& addLabelBox(pm::Page& p, const char* name, const char* text, double width, bool visible = true) {
    auto& t = p.add(ControlKind::TextBox, name);
    t.setText(text);
    t.setBorderless(true);
    t.setBackColor(pm::kWhite);
    t.move(0, 0, width, 5);
    t.setVisible(visible);
    return t;
}

void addControls(pm::Page& p, const AdoptedSectionVariant& v) {
    p.setBackColor(pm::kWhite);
    p.setCaption(isCantilever(v) ? "Form3     Beam_45_form3" : "Form2");
    addLabelBox(p, "txtmF", "負荷", 12);
    addLabelBox(p, "txtmS", "応力", 12);
    addLabelBox(p, "txtmY", "たわみ", 12);
    for (const char* name : {"txtmSmax", "txtmSmin", "txtmYmax", "txtmYmin"}) addLabelBox(p, name, "", 25);
    if (!isCantilever(v)) addLabelBox(p, "txtmR2", "", 30, false);
    addLabelBox(p, "txtmR4", "", 30, false);

    auto& esc = p.add(ControlKind::TextBox, fw::names::txtEsc);
    esc.setForeColor(pm::kWhite);
    esc.setBorderless(true);
    esc.move(v.escLeft, 1, .5, .5);
    auto& mark = p.add(ControlKind::Label, fw::names::lblAN);
    mark.setText("●");
    mark.setAutoSize(true);
    mark.setVisible(false);
    for (int i = 0; i <= 9; ++i) {
        auto& l = p.add(ControlKind::Label, fw::names::lblSousa, i);
        l.setAutoSize(true);
        l.setTransparent(true);
        l.move(15, 1);
    }
    static const char* const menu[] = {".", "        <-- 戻る", "     印刷 ", "     終了"};
    fw::addMenu(p, menuName(v), menu);
    value_pages::addPageControls(p, kPagesLeft, kPagesTop);
}

// Entry 0 toggles guidance mode on the cantilever pages, only the page's own
// mark on the others; entries 1 to 3 as on every secondary page.
void wireMenu(pm::Page& p, const AdoptedSectionVariant& v) {
    pm::Page* page = &p;
    fw::SecondaryMenu actions{.back = [page] { fw::backToMainForm(*page); },
                              .print =
                                  [page] {
                                      fw::PubObj = page;
                                      fw::Printer_Print();
                                  }};
    fw::onSecondaryMenu(p, menuName(v), actions);
    if (v.menuTogglesGuidanceMode) return;
    p.on(pm::Event::Click, menuName(v), [page, actions](int index) {
        if (index == 0) {
            if (pm::Control* mark = page->find(fw::names::lblAN)) mark->setVisible(!mark->visible());
        } else if (index == 1) {
            actions.back();
        } else if (index == 2) {
            actions.print();
        } else if (index == 3) {
            fw::endProgram();
        }
    });
}

// ---- the adopted section ----

struct Section {
    std::string name;
    float kMin = 0, Ww = 0, Ix = 0, Zx = 0;
};

// The adopted row's values; a row outside the table reads as zeros.
Section adoptedSection(const AdoptedSectionVariant& v) {
    const fw::Table2<float>& table = v.rowTable == AdoptedRowTable::R ? fw::R_ : fw::O_;
    const int row = fw::I_Use, col = v.kMinColumn;
    Section s;
    if (table.contains(row, col) && table.contains(row, col + 3)) {
        s.kMin = table(row, col);
        s.Ww = table(row, col + 1);
        s.Ix = table(row, col + 2);
        s.Zx = table(row, col + 3);
    }
    switch (v.name) {
        case SectionName::PrintTitle: s.name = fw::O_Txt(0, 0); break;
        case SectionName::AdoptedRow:
            if (fw::O_Txt.contains(row, 2)) s.name = fw::O_Txt(row, 2);
            break;
        case SectionName::FamilyAndSize: s.name = fw::O_Txt(0, 1) + "  " + fw::O_Txt(0, 2); break;
    }
    return s;
}

// The one-row section table: title column, then unit mass, mass, Ix, Zx and
// k min. The cantilever pages keep the title in column 1 behind an empty
// column 0 of no width.
void printSectionTable(const AdoptedSectionVariant& v, const Section& s, float L) {
    const int t = isCantilever(v) ? 1 : 0;
    if (t == 1) {
        fw::Col_Keta(0) = -1;
        fw::Col_Width(0) = 0;
        fw::Head_Txt(1, 0).clear();
        fw::Head_Txt(2, 0).clear();
        fw::O_Txt(1, 0).clear();
    }
    fw::Col_Keta(t) = -1;
    fw::Head_Txt(1, t) = "    ";
    fw::Head_Txt(2, t) = std::string(v.titleHead);
    fw::Col_Width(t) = static_cast<int16_t>(v.titleWidth);
    // clang-format off
    const struct { const char* head1; const char* head2; float value; } columns[] = {
        {"単重", "kg/m", s.Ww},
        {"質量", "kg",   fw::Pround_Sig(s.Ww * L / 1000, 3)},
        {"Ix",   "cm^4", s.Ix},
        {"Zx",   "cm^3", s.Zx},
        {"Kmin", "cm",   s.kMin},
    };
    // clang-format on
    fw::O_Txt(1, t) = s.name;
    for (int k = 0; k < 5; ++k) {
        const int j = t + 1 + k;
        fw::Head_Txt(1, j) = columns[k].head1;
        fw::Head_Txt(2, j) = columns[k].head2;
        fw::Col_Keta(j) = 3;
        fw::Col_Width(j) = 8;
        fw::O_(1, j) = columns[k].value;
    }
    fw::PrintJL_2(kSectionTableX, v.sectionTableY, kSectionTableFont, 0, 2, -1, 1, -(t + 5));
}

void setText(const char* name, const std::string& text) {
    if (pm::Control* c = fw::Ctl(name)) c->setText(text);
}
void place(const char* name, float left, float top) {
    if (pm::Control* c = fw::Ctl(name)) c->move(left, top);
}
void show(const char* name) {
    if (pm::Control* c = fw::Ctl(name)) c->setVisible(true);
}

// Labels beside the base lines (page mm: 180 - model y + 4).
void placeLabels(const BeamLayout& b) {
    place("txtmF", kLabelLeft, 180 - b.yb + 4);
    place("txtmS", kLabelLeft, 180 - b.ys + 4);
    place("txtmY", kLabelLeft, 180 - b.yd + 4);
    if (b.cantilever) {
        place("txtmR4", b.x0 - 7, 180 - b.yd + 16);
    } else {
        place("txtmR2", b.xa - 7, 180 - b.yd + 13);
        place("txtmR4", b.xb - 7, 180 - b.yd + 13);
    }
    place("txtmSmax", b.xc + 3, 180 - b.ys - 2);
    place("txtmSmin", b.xc + 3, 180 - b.ys + 8);
    place("txtmYmax", b.xc + 3, 180 - b.yd - 2);
    place("txtmYmin", b.xc + 3, 180 - b.yd + 8);
}

void showExtremes(const BeamLayout& b, const adopted::Curves& c) {
    using fw::NumText;
    using fw::Pround_Sig;
    setText("txtmSmax", "+" + NumText(Pround_Sig(c.stressMax, 3)));
    setText("txtmSmin", NumText(Pround_Sig(c.stressMin, 3)));
    const float top = Pround_Sig(c.deflectionMax, 3);
    setText("txtmYmax", "+" + NumText(b.cantilever ? fw::Pround(top, 3) : top));
    setText("txtmYmin", NumText(Pround_Sig(c.deflectionMin, 3)));
}

void showReactions(const BeamLayout& b) {
    using beam_si::React_;
    if (b.cantilever) {
        setText("txtmR4", "R4 = " + fw::NumText(React_(0, 1)));
        return;
    }
    setText("txtmR2", "R2 = " + fw::NumText(React_(0, 2)));
    setText("txtmR4", "R4 = " + fw::NumText(React_(0, 4)));
}

// Deflections and slopes at the left end, mid-span and the right end.
void writeEndValues() {
    using beam_si::Defl_;
    using beam_si::Slope_;
    // clang-format off
    const struct { float y; const char* label; float value; } lines[] = {
        {130, "左端     撓み ",   Defl_(0, 1)},
        {135, "支点中央 撓み ", Defl_(0, 3)},
        {140, "右端     撓み ",   Defl_(0, 5)},
        {150, "左端     傾斜 ",   Slope_(0, 1)},
        {155, "支点中央 傾斜 ", Slope_(0, 3)},
        {160, "右端     傾斜 ",   Slope_(0, 5)},
    };
    // clang-format on
    for (const auto& l : lines) fw::Moji_XY_M4(0, 120, l.y, 10, l.label + fw::ShownNumber(l.value, 3));
}

// The section values the stress and deflection need; false (after telling
// the user) when the adopted row has none.
bool sectionUsable(const pm::Page& page, const Section& s) {
    if (s.Ix > 0 && s.Zx > 0) return true;
    svc::services().msgBox("採用した 材料の Ix = " + fw::NumText(s.Ix) + "   Zx = " + fw::NumText(s.Zx) +
                               "\r\r応力と撓みは 計算できません",
                           svc::kOkOnly | svc::kExclamation, page.name());
    return false;
}

// The drawing kit's placement at the identity while the page draws: the
// page is laid out in page millimetres whatever a window left there.
class IdentityPlacement {
public:
    IdentityPlacement() : ko_(drawing::Ko), xoo_(drawing::Xoo), yoo_(drawing::Yoo), aoo_(drawing::Aoo) {
        drawing::Ko = 1;
        drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    }
    ~IdentityPlacement() {
        drawing::Ko = ko_;
        drawing::Xoo = xoo_;
        drawing::Yoo = yoo_;
        drawing::Aoo = aoo_;
    }
    IdentityPlacement(const IdentityPlacement&) = delete;
    IdentityPlacement& operator=(const IdentityPlacement&) = delete;

private:
    float ko_, xoo_, yoo_, aoo_;
};

// Everything the page draws from the adopted row, with the page of the load
// table shown.
void drawPage(pm::Page& page, const AdoptedSectionVariant& v) {
    const Section s = adoptedSection(v);
    beam_si::Ww = s.Ww;
    beam_si::Ix = s.Ix;
    beam_si::Zx = s.Zx;
    if (isCantilever(v)) {
        beam_si::Ix45 = s.Ix;
    } else {
        beam_si::Ix12 = beam_si::Ix24 = beam_si::Ix45 = s.Ix;
    }
    IdentityPlacement identity;
    const BeamLayout b = adopted::beamLayout(v);
    fw::E_(0, 0) = 2;
    fw::E_(0, 1) = static_cast<float>(kGravity * s.Ww);
    fw::E_(0, 2) = 0;
    fw::E_(0, 3) = b.L;
    printSectionTable(v, s, b.L);

    show("txtmR4");
    if (!b.cantilever) show("txtmR2");
    Print_Input_E_Ww(v.loadTable, &loadRowsShown);
    loadRowsShown.showControls(page);
    placeLabels(b);
    adopted::drawBeam(b);

    adopted::Curves curves;
    const bool solved = sectionUsable(page, s) && adopted::solveCurves(b, curves);
    if (solved) showExtremes(b, curves);
    adopted::drawLoads(b);
    if (!solved) return;
    adopted::drawCurves(b, curves);
    showReactions(b);
    if (!b.cantilever) writeEndValues();
}

void load(pm::Page& page, const AdoptedSectionVariant& v) {
    fw::PubObj = &page;
    page.show();
    if (v.menuTogglesGuidanceMode) fw::setGuidance(page, false);
    if (pm::Control* esc = page.find(fw::names::txtEsc)) esc->move(v.escLeft, 1);
    if (v.hideAllGuides)
        fw::Sousa_Hide();
    else
        fw::Sousa_Hide_7();
    drawPage(page, v);
}

void design(pm::Page& p, const AdoptedSectionVariant& v) {
    addControls(p, v);
    wireMenu(p, v);
    p.on(pm::Event::Load, "", [&p, v](int) { load(p, v); });
    p.on(pm::Event::Click, "optPrint", [&p, v](int option) {
        const pm::Control* o = p.find("optPrint", option);
        if (o && o->value() != 0) value_pages::turnPage(p, loadRowsShown, option, [&p, v] { drawPage(p, v); });
    });
}

}  // namespace

void showAdoptedSection(pm::Page& page, const AdoptedSectionVariant& variant) {
    // A page still open is built anew from the row adopted now, from the
    // first page of its load table.
    page.unload();
    loadRowsShown.reset(0);
    page.setDesign([variant](pm::Page& p) { design(p, variant); });
    fw::PubObj = &page;
    page.show();
}

}  // namespace section_selection
