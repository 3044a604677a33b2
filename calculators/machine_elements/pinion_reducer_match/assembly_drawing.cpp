/*
 * Draws the reducer, load shaft and both gears of the adopted pinion row on Form2, scaled to the
 * sheet, then prints tables of duty, reducer and gear data. Sakuzu takes everything from the
 * shared win, lastPair and lastInputs, so a calculation and the choice of a row must come first.
 * The table helpers stage titles and values in fw's shared cell arrays and print from there, so
 * each table has to be printed before the next one is filled.
 */
#include <algorithm>
#include <string>

#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "drawing/scale.h"
#include "drawing/texts.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/number_text.h"
#include "fw/pens.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "gear_drives/gear_drawings.h"
#include "pinion_reducer_match.h"

namespace pinion_reducer_match {

namespace {

namespace names = fw::names;
using gear_drives::ReducerChoice;

constexpr float kReducerCode = .0091f;
constexpr float kGearCode = fw::pens::kRed;

// A page without a control of this name is passed over silently.
void showOn(pm::Page& page, std::string_view name, bool visible) {
    if (pm::Control* c = page.find(name)) c->setVisible(visible);
}

// Fills labels 0 to 14 of Form2, one string each; the loop bound has to follow the number of
// strings in the list.
void reducerListing(const PinionRow& p, float C) {
    const ReducerChoice& r = p.reducer;
    const std::string lines[] = {"減速機",
                                 "i_RedMB_V = " + fw::NumTextSigned(r.RedMB_V_i),
                                 "呼び " + r.RED_Name,
                                 "出力   " + fw::NumTextSigned(r.RED_PM) + " (kw)",
                                 "減速比 " + fw::NumTextSigned(r.RED_Retio),
                                 "回転数 " + fw::NumTextSigned(r.RED_Ns) + " (rpm)",
                                 "ﾄﾙｸ    " + fw::NumTextSigned(r.RED_Tor) + " (kgf*m)",
                                 "CC     " + fw::NumTextSigned(C) + " (mm)",
                                 "出力軸径 = " + fw::NumTextSigned(r.Red_Ds),
                                 "ﾓｰﾀ 外径 = " + fw::NumTextSigned(r.Red_Motor_D),
                                 "Red 外径 = " + fw::NumTextSigned(r.Red_D),
                                 "U16  　　= " + fw::NumTextSigned(r.U16),
                                 "U26      = " + fw::NumTextSigned(r.U26),
                                 "U610     = " + fw::NumTextSigned(r.U610),
                                 "U611     = " + fw::NumTextSigned(r.U611)};
    for (int i = 0; i < 15; ++i)
        if (pm::Control* l = fw::Form2.find(names::lblOOF, i)) l->setText(lines[i]);
    if (pm::Control* l = Form1.find(names::lblOOF, 0)) l->setForeColor(fw::Color_N(1));
    if (pm::Control* l = Form1.find(names::lblOOF, 1)) l->setForeColor(fw::Color_N(3));
}

// One titled table of values with three decimals: rows 1..n, columns 1..cols.
void valueTable(float x, float y, int n, int cols, float titleWidth, float valueWidth, float nHead) {
    for (int r = 1; r <= n; ++r) fw::Col_Keta(r) = 3;
    fw::PrintiL_V(x, y, 10, 0, nHead, -1, n, cols, titleWidth, valueWidth);
}

// Stages one row: the title in column 0, the values in columns 1 and 2. Column 2 is written even
// for the one-column tables, which leave it out because they print with cols = 1.
void row(int r, const char* title, float v1, float v2 = 0) {
    fw::O_Txt(r, 0) = title;
    fw::O_(r, 1) = v1;
    fw::O_(r, 2) = v2;
}

void dutyTable(float loadBore) {
    fw::Moji_XY(1, 20, 120, -10, "仕様");
    row(1, "電源 周波数   (Hz)", lastInputs.Hz);
    row(2, "負荷係数          ", lastInputs.kF);
    row(3, "負荷 ﾄﾙｸ   (kgf*m)", lastInputs.T);
    row(4, "負荷 回転速度(rpm)", lastInputs.Ns);
    row(5, "負荷 歯先径 max   ", lastInputs.DoMax);
    row(6, "負荷 軸径     (mm)", loadBore);
    valueTable(20, 123, 6, 1, 18, 7, 0);
    // Placed from Row_Y(6), the last row of the table above, so it has to come after valueTable.
    fw::Moji_XY(3, 20, fw::Row_Y(6) + 8, 10, "負荷軸 所要 ﾄﾙｸ = " + fw::NumTextSigned(lastPair.Treq) + " (kgf*m)");
}

void reducerTable(const ReducerChoice& r, float C) {
    fw::Moji_XY(1, 83, 120, -10, "減速機");
    fw::Moji_XY(0, 96, 120, 10, "ﾃﾞｰﾀ No. = " + fw::NumTextSigned(r.RedMB_V_i));
    fw::Moji_XY(0, 83, 125, 10, "呼び " + r.RED_Name);
    row(1, "出力     (kw)", r.RED_PM);
    row(2, "減速比       ", r.RED_Retio);
    row(3, "回転速度(rpm)", r.RED_Ns);
    row(4, "ﾄﾙｸ   (kgf*m)", r.RED_Tor);
    row(5, "CC       (mm)", C);
    row(6, "出力軸径 (mm)", r.Red_Ds);
    row(7, "ﾓｰﾀ 外径 (mm)", r.Red_Motor_D);
    row(8, "Red 外径 (mm)", r.Red_D);
    row(9, "U16      (mm)", r.U16);
    row(10, "U26      (mm)", r.U26);
    row(11, "U610     (mm)", r.U610);
    row(12, "U611     (mm)", r.U611);
    // Row colours and spacing belong to the staged table and must be set before valueTable prints
    // it.
    fw::Row_Color(1) = fw::Row_Color(2) = 1;
    fw::Row_Space(6) = fw::Row_Space(9) = .5f;
    valueTable(83, 128, 12, 1, 13, 7, 0);
}

void gearTable(const PinionRow& p, const ModuleRow& driven) {
    const StockGear &g1 = p.gear, &g2 = driven.gear;
    fw::Moji_XY(1, 138, 120, -10, "歯車");
    fw::Moji_XY(0, 148, 120, 10, "ﾓｼﾞｭｰﾙ = " + fw::NumTextSigned(lastPair.m));
    fw::Moji_XY(0, 138, 125, 10, "      歯幅 = " + fw::NumTextSigned(g2.b) + "   ﾎﾞｽ幅 = " + fw::NumTextSigned(g2.w));
    // The only table here with two value columns, so it needs heading texts and passes one heading
    // row to valueTable.
    fw::Head_Txt(1, 0) = "";
    fw::Head_Txt(1, 1) = "駆動側";
    fw::Head_Txt(1, 2) = "被駆動側";
    row(1, "歯数         ", g1.Z, g2.Z);
    row(2, "Dp       (mm)", g1.Dp, g2.Dp);
    row(3, "ﾎﾞｽ径    (mm)", g1.Db, g2.Db);
    row(4, "穴径 min (mm)", g1.DsMin, g2.DsMin);
    row(5, "穴径 max (mm)", g1.DsMax, g2.DsMax);
    row(6, "ｽﾗｽﾄ荷重(kgf)", pinionThrust(p), driven.FS2);
    fw::Row_Color(1) = 1;
    valueTable(138, 128, 6, 2, 13, 9, 1);
    // Driven teeth over driving teeth: 60 on 20 gives 3. The pinion's tooth count must not be
    // zero.
    fw::Moji_XY(3, 138, fw::Row_Y(6) + 8, 10,
                "歯車 減速比 = " + fw::NumTextSigned(fw::Pround_Sig(static_cast<double>(g2.Z) / g1.Z, 3)));
}

}  // namespace

// Chooses the x offset that belongs to the larger of the two outside diameters: Red_D 200 against
// Red_Motor_D 180 gives U610, while equal diameters give U611. Sakuzu pairs it with half of the
// larger diameter, so both choices must keep the same comparison or the dimension would start at a
// point off the outline.
float centreReferenceX(const ReducerChoice& r) { return r.Red_D > r.Red_Motor_D ? r.U610 : r.U611; }

void Sakuzu() {
    const int n = static_cast<int>(lastPair.pinions.size());
    // adopted is a row number counted from 1, with 0 for no choice. An unusable number leaves
    // Form2 untouched.
    if (win.adopted < 1 || win.adopted > n) return;
    const PinionRow& p = lastPair.pinions[static_cast<std::size_t>(win.adopted - 1)];
    const ModuleRow& driven = lastPair.modules[lastPair.K];
    const ReducerChoice& r = p.reducer;
    gear_drives::RedSel = r;

    // Output goes to the page PubObj points to, so Form2 is set before any drawing. Calc and
    // optUse_Click point it back to Form1 before they print.
    fw::PubObj = &fw::Form2;
    fw::Form2.show();
    fw::Form2.cls();
    showOn(fw::Form2, names::fraWait, false);
    showOn(fw::Form2, names::cmdPause, false);
    if (fw::AN_Mode == -1) reducerListing(p, p.C);

    // S is the divisor of the drawing scale, taken from a width equal to the length of the load
    // shaft drawn below. Lengths meant as sheet measures are multiplied by S: at S = 5, 50 * S is
    // 250 in drawing units and again 50 on the sheet. Machine dimensions such as U16 and C go in
    // unscaled.
    const float S = drawing::gScale(1, r.U16 + r.U611 + 150, 5, 100, 1);
    drawing::Ko = S;
    gear_drives::RedMB_V_Dim_Mode = 2.0001f;
    const float xF = r.U16 + 50 * S, yF = 140 * S;
    const float C = p.C;

    drawing::gMoji(0, 15 * S, 175 * S, "Scale = 1 /" + fw::NumTextSigned(S));
    drawing::Gi(1.4961f, 15 * S, 167 * S, 23 * S, 167 * S);
    drawing::gMoji(0, 25 * S, 166 * S, "の線は");
    drawing::gMoji(0, 15 * S, 162 * S, "穴径 min と max ");

    drawing::gCenter(.0001f, xF, yF, 0, 2 * S);
    gear_drives::g_RedMB_V(kReducerCode, xF, yF, 0, r.RED_PM, r.RED_Retio);

    // The shaft starts 100 left of the U16 extent and ends at xF + U611 + 50, which is xD, where
    // the dimension lines stand. A change to one of these margins has to be made in length and xD
    // as well.
    const float shaftLeft = xF - r.U16 - 100, length = r.U16 + r.U611 + 150;
    drawing::Gs(2.0001f, shaftLeft, yF - C, 0, length, lastInputs.shaftD, 0);
    const float xR = xF + centreReferenceX(r);
    // The edge of the larger body that faces the load shaft. The first dimension is therefore the
    // clearance, C less half the diameter: C = 300 with a diameter of 250 shows 175. The second
    // one shows C itself.
    const float yR = yF - std::max(r.Red_D, r.Red_Motor_D) / 2;
    const float xD = xF + r.U611 + 50;
    drawing::gSunpo(7.0001f, xD, yF - C, xR, yR, xD, 1, "", 2);
    drawing::gSunpo(8.0001f, xD, yF - C, xD, yF, xD, 2.2f, "", 2);
    drawing::Gi(1.0001f, shaftLeft - 2 * S, yF - C, xD + 3 * S, yF - C);
    drawing::gCenter(.0001f, xF, yF, 45, 4);

    // Both gears face the shaft shoulder, pointing away from the flange.
    const float face = (xF - r.U26 - 10 / S) * S;
    // g_NHG is handed positions already multiplied by S, unlike the drawing calls above, so 10 / S
    // becomes a constant 10 at any scale. The pinion is drawn with the reducer's output shaft
    // diameter as its bore, the driven gear with its own Ds.
    float m = lastPair.m, pinionBore = r.Red_Ds, drivenBore = driven.gear.Ds;
    gear_drives::g_NHG(kGearCode, face, yF * S, 180, m, p.gear.Z, pinionBore);
    gear_drives::g_NHG(kGearCode, face, (yF - C) * S, 180, m, driven.gear.Z, drivenBore);

    dutyTable(drivenBore);
    reducerTable(r, C);
    gearTable(p, driven);
}

}  // namespace pinion_reducer_match
