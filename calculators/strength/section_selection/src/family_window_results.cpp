/*
 * Runs the beam check and shows its results. Calc makes sure that loads and lengths are given,
 * then sends the chosen material down one of two paths: a catalogue family, which lists the sizes
 * found for the user to adopt one, or a specified section, which gives a single row. Both leave
 * their values in fw::R_ and fw::R_Txt, which Print_R copies to the output tables and prints under
 * the load list. fw::I_Use holds the adopted row, 0 for none, and showDrawing opens the drawing
 * page only when it names a listed row.
 */
#include <cmath>
#include <string>

#include "beam_solvers/beam_si.h"
#include "family_window_internal.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "pm/page.h"
#include "svc/services.h"

namespace section_selection::family_window {
namespace {

constexpr int kLastResultColumn = 20;
constexpr int kAdoptMarks = 100;  // Row_Under(i + 100) keeps row i's mark over the load table's printing

// Code that lowers it sets it back to kResultY after Print_R, so the next catalogue list starts at
// its usual height.
float resultY = kResultY;  // the table's origin, lowered for a specified section

const char* specifiedLabel(int option) {
    static const char* const labels[] = {"矩形断面", "丸棒", "丸ﾊﾟｲﾌﾟ", "I,Z 指定"};
    return option >= 12 && option <= 15 ? labels[option - 12] : "";
}

std::string materialLabel() {
    if (I_Zai >= 1 && I_Zai <= kCatalogFamilies) return std::string(familyCaption(I_Zai));
    return specifiedLabel(I_Zai);
}

void setColumn(int j, const char* line1, const char* line2, int16_t decimals, int16_t width) {
    fw::Head_Txt(1, j) = line1;
    fw::Head_Txt(2, j) = line2;
    fw::Head_Txt(3, j) = "";
    fw::Col_Keta(j) = decimals;
    fw::Col_Width(j) = width;
}

// The lengths as the boxes read; a length the beam cannot have is refused
// as on Enter. False when refused.
bool lengthsRead() {
    const int n = static_cast<int>(design().lengthRows.size());
    // Slot 0 stays unused so that v[i] matches box i. The array therefore holds at most three
    // length rows.
    float v[4] = {};
    for (int i = 1; i <= n; ++i) {
        v[i] = boxValue(names::txtInp, i);
        // An empty main length is the user's next step, not a refusal.
        if (refusedLength(i, v[i]) && !(v[i] == 0 && boxEmpty(names::txtInp, i))) {
            // refuseAsTyped is given only a row number and a value, so the names of the caption
            // and box arrays are set beforehand.
            fw::Obj_Txm = names::txmInp;
            fw::Obj_Txt = names::txtInp;
            fw::refuseAsTyped(i, v[i]);
            return false;
        }
    }
    if (twoSupports()) {
        beam_si::U12 = v[1];
        beam_si::U24 = v[2];
        beam_si::U45 = v[3];
        beam_si::U15 = v[1] + v[2] + v[3];
    } else {
        beam_si::U45 = v[1];
    }
    // The lengths are stored in beam_si before this call, which is given only the beam kind. Lmax
    // later sets the deflection limit.
    Lmax = checkedLength(design().rules.beam);
    const float whole = twoSupports() ? beam_si::U15 : beam_si::U45;
    // Empty boxes pass the loop above and are caught here. With two supports the span must be set
    // as well, so overhangs of 500 and 500 with no span are still turned back.
    if (whole == 0 || (twoSupports() && beam_si::U24 == 0)) {
        focus(names::txtInp, 1);
        svc::services().msgBox("梁の寸法を入力して下さい", svc::kOkOnly, "Sub Calc");
        return false;
    }
    return true;
}

// Calc has hidden the load frames by now, so they are shown again to let the user enter a load.
bool loadsGiven() {
    if (fw::Ei_MAX > 0) return true;
    show(names::fraTyp, -1, true);
    show(names::fraInp_E, -1, true);
    svc::services().msgBox("負荷の個数 = 0\r\r負荷 ﾀｲﾌﾟを指定して下さい", svc::kOkOnly, "Sub Calc");
    return false;
}

bool confirmed(const char* what, float value) {
    fw::Msg_Prompt = std::string(what) + " = " + fw::NumText(value) + " でも  OK ?";
    fw::Ans_OK = static_cast<int16_t>(
        svc::services().msgBox(fw::Msg_Prompt, svc::kOkCancel | svc::kExclamation, "txtInp_KeyPress"));
    return fw::Ans_OK == svc::kAnswerOk;
}

void checkSpecifiedSection() {
    const std::optional<SpecifiedSection> s = sectionFromBoxes(I_Zai);
    if (!s) {
        // Without a section, the focus goes to the first box lacking a value. When the boxes are
        // filled but the pipe wall was refused, there is no such box and the focus stays where the
        // refusal put it.
        if (const SpecifiedBox* missing = firstMissingBox(I_Zai)) focus(missing->box, missing->index);
        return;
    }
    // The option number is used directly as the shape, so the values of SpecifiedShape must match
    // options 12 to 15.
    if (!checkSpecified(static_cast<SpecifiedShape>(I_Zai), *s, design().rules)) return;
    fw::I_Use = 1;
    fw::O_Txt(0, 2) = s->pageTitle;
    resultY = kResultY + design().specifiedTableDrop;
    Print_R();
    resultY = kResultY;
    for (int j = 6; j <= 9; ++j) fw::O_(1, j) = fw::R_(1, j);
    // The table is already printed when these questions come. Cancelling either one keeps the
    // drawing button from being shown here and leaves nCALC unchanged. With Lmax 3000 the
    // deflection limit is 3000 / 300 = 10, and exactly 10 raises no question.
    if (fw::R_(1, 2) > kRedStress && !confirmed("応力", fw::R_(1, 2))) return;
    if (fw::R_(1, 3) > Lmax / kRedDeflectionDivisor && !confirmed("撓み", fw::R_(1, 3))) return;
    show("cmdForm2", -1, true);
    Sousa("Calc_2");
    ++fw::nCALC;
}

// After a new check the adopted size keeps its adoption in its new row when
// the list still holds it; otherwise nothing stays adopted, so the drawing
// page never shows one row's values under another's name.
void carryAdoption(const std::string& adopted) {
    int row = 0;
    // Stops at the first row with the same name. A size adopted in row 4 that now stands in row 2
    // gives row 2.
    for (int i = 1; i <= fw::Ri_MAX && row == 0; ++i)
        if (fw::R_Txt(i, 1) == adopted) row = i;
    if (row == 0) {
        fw::I_Use = 0;
        show("cmdForm2", -1, false);
        return;
    }
    fw::I_Use = static_cast<int16_t>(row);
    fw::Row_Under(row + kAdoptMarks) = 1;
    // The list was printed without the mark, so it is printed again to show it.
    Print_R();
}

void checkFamilyOfOption() {
    pm::Control* draw = form().find("cmdForm2");
    const bool adoptionShown = fw::I_Use > 0 && draw && draw->visible();
    // The name is taken before checkFamily runs, because the new check replaces the result rows. A
    // visible drawing button is what tells a live adoption from a leftover I_Use.
    const std::string adopted = adoptionShown && fw::I_Use <= fw::Ri_MAX ? fw::R_Txt(fw::I_Use, 1) : std::string();
    const CheckOutcome outcome = checkFamily(I_Zai, design().rules);
    // A refused check ends here with the adoption and the drawing button as they were.
    if (outcome == CheckOutcome::Refused) return;
    if (outcome == CheckOutcome::None) {
        fw::I_Use = 0;
        show("cmdForm2", -1, false);
        svc::services().msgBox(std::string(familyCaption(I_Zai)) +
                                   " の 中には 該当するサイズの材料が有りません\r\r他の材料 を選定して下さい",
                               svc::kOkOnly, "Sub Calc");
        return;
    }
    Print_R();
    if (adoptionShown) carryAdoption(adopted);
    Sousa("Calc_1");
    ++fw::nCALC;
}

}  // namespace

void Calc() {
    fw::PubObj = &form();
    // The focus moves away first, since the button or frames hidden next may hold it.
    focus(names::txtEsc);
    for (std::string_view name : {names::cmdCalc, names::fraTyp, names::fraInp_E}) show(name, -1, false);
    // The editor's notes go with its frames.
    show(names::lblRem, 1, false);
    show(names::lblRem, 2, false);
    if (twoSupports()) List_Load();
    show(names::cmdAdd, -1, true);
    // The cantilever's one length is asked before the loads.
    if (twoSupports() ? !loadsGiven() || !lengthsRead() : !lengthsRead() || !loadsGiven()) return;
    Sousa("ZAI");
    // With no material chosen neither branch runs, and the guide just shown keeps asking for one.
    if (I_Zai >= 12 && I_Zai <= kMaterials)
        checkSpecifiedSection();
    else if (I_Zai >= 1 && I_Zai <= kCatalogFamilies)
        checkFamilyOfOption();
}

void Print_R() {
    const int n = fw::Ri_MAX;
    if (n <= 0) {
        svc::services().msgBox("プリントする結果がありません", svc::kOkOnly, "Private Sub Print_R");
        return;
    }
    const FamilyCheckDesign& d = design();
    const float x0 = d.resultLeft, y0 = resultY;
    // The load list is printed before the results are copied, because both tables go through the
    // shared row settings. A mark for row 3 waits in Row_Under(103) and is put into Row_Under(3)
    // afterwards.
    List_Load();
    for (int i = 1; i <= n; ++i)
        if (fw::Row_Under(i + kAdoptMarks) > 0) fw::Row_Under(i) = 1;
    for (int i = 1; i <= n; ++i) {
        for (int j = 0; j <= kLastResultColumn; ++j) {
            fw::O_(i, j) = fw::R_(i, j);
            fw::O_Txt(i, j) = fw::R_Txt(i, j);
        }
    }
    const bool specified = I_Zai > kCatalogFamilies;
    const int16_t nameWidth = static_cast<int16_t>(specified ? (I_Zai == 15 ? 30 : 15) : familyNameWidth(I_Zai));
    setColumn(1, "", "呼び", -1, nameWidth);
    setColumn(2, "応力max", "N/mm^2", d.resultDecimals[0], d.resultWidths[0]);
    setColumn(3, "撓みmax", " mm", d.resultDecimals[1], d.resultWidths[1]);
    setColumn(4, "細長比", "  ", d.resultDecimals[2], d.resultWidths[2]);
    const float redDeflection = Lmax / kRedDeflectionDivisor;
    bool anyRed = false;
    for (int i = 1; i <= n; ++i) {
        // Red means above a limit, not at it: a stress of exactly 140 stays plain. One red row is
        // enough to bring up the note.
        const bool red = fw::R_(i, 2) > kRedStress || fw::R_(i, 3) > redDeflection;
        fw::Row_Color(i) = red ? 1 : 0;
        anyRed = anyRed || red;
        // Rows 1, 6, 11 and so on get a different spacing, which sets the list off in groups of
        // five.
        fw::Row_Space(i) = (i - 1) % 5 == 0 ? -.5f : 0;
    }
    if (anyRed) fw::Moji_XY(1, x0 + 2, y0 - 7, -10, d.redNote);
    fw::O_Txt(0, 1) = materialLabel();
    const float yt = specified ? y0 + 30 : y0;
    fw::Moji_XY(-3, x0 + 2, yt - 2.5f, -10, fw::O_Txt(0, 1));
    fw::PrintJL_2(x0, yt, 10, 0, 2, -1, n, I_Zai == 15 ? 3 : 4);
    fw::Row_Flag_Clr();
    // A specified section has a single row, so there is nothing to choose and no adoption options
    // are placed.
    if (specified) return;
    if (pm::Control* use = form().find(names::lblUse)) {
        use->move(x0 - 8, y0 + d.useLabelDrop);
        use->setVisible(true);
    }
    for (int i = 1; i <= n; ++i) {
        if (pm::Control* option = form().find(names::optUse, i)) {
            // Row_Y is read after the table is printed, so the option lines up with its row. Rows
            // beyond kOptionRows have no option and are skipped.
            option->move(x0 - 6, fw::Row_Y(i));
            option->setVisible(true);
        }
    }
}

void redrawPage() {
    const pm::Control* use = form().find(names::lblUse);
    const pm::Control* draw = form().find("cmdForm2");
    // What is on the window tells which result to redraw: the adoption label stands for a
    // catalogue list, the drawing button for a specified section. Ri_MAX alone could still count
    // rows of a list no longer shown.
    const bool catalogList = use && use->visible();
    const bool specifiedResult = I_Zai > kCatalogFamilies && draw && draw->visible();
    if (fw::Ri_MAX <= 0 || !(catalogList || specifiedResult)) {
        List_Load();
        return;
    }
    if (specifiedResult) resultY = kResultY + design().specifiedTableDrop;
    Print_R();
    resultY = kResultY;
}

// Makes a catalogue row the adopted one and prints the list again with its mark. Rows outside the
// list are ignored, as are specified sections, which check and adopt their one row themselves.
void adoptRow(int row) {
    if (row < 1 || row > fw::Ri_MAX || I_Zai > kCatalogFamilies) return;
    fw::PubObj = &form();
    Sousa("Use");
    focus(names::txtEsc);
    fw::I_Use = static_cast<int16_t>(row);
    fw::O_Txt(0, 2) = fw::R_Txt(row, 1);
    fw::Row_Under(row + kAdoptMarks) = 1;
    Print_R();
    show("cmdForm2", -1, true);
}

void showDrawing() {
    const FamilyCheckDesign& d = design();
    if (fw::I_Use < 1 || fw::I_Use > fw::Ri_MAX) return;
    fw::O_Txt(0, 1) = materialLabel();
    showAdoptedSection(*d.drawingPage, *d.drawingVariant);
}

}  // namespace section_selection::family_window
