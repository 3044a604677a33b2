#include <string>

#include "chains/chain_capacity.h"
#include "chains/chain_catalog.h"
#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "resets/registry.h"
#include "speed_bar.h"
#include "sprocket_rating_curve.h"

namespace sprocket_rating_curve {

int Chain_No = 0;
int Retu = 0;
float Kr = 0;
int Z = 0;
float N = 0;
float Nmin = 0, Nmax = 0;
float PM = 0;
int Comparison_Rows = 0;

namespace {

namespace names = fw::names;

void clearState() {
    Chain_No = 0;
    Retu = 0;
    Kr = 0;
    Z = 0;
    N = 0;
    Nmin = Nmax = 0;
    PM = 0;
    Comparison_Rows = 0;
}
RESETS_ENTRY("sprocket_rating_curve", resets::Layer::Programs, &clearState);

// Chain_'s rows 1 and 2 (Nos 11 and 15) have no capacity fit.
constexpr int kFirstComparedRow = 3;
// kW from kgf*m and rpm.
constexpr float kKiloWattFactor = 974;

void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

int firstSet(const char* name, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (const pm::Control* o = Form1.find(name, i); o && o->value() != 0) return i;
    return 0;
}

int barValue(const char* name) {
    const pm::Control* bar = Form1.find(name);
    return bar ? bar->value() : 0;
}

// The chain No. of the set optNo (0 when none is) and its speed range on
// the bar and its labels.
void takeChain() {
    const int i = firstSet("optNo", 1, 13);
    if (const pm::Control* o = Form1.find("optNo", i)) Chain_No = static_cast<int>(fw::Val(o->text()));
    const chains::CapacityFit* fit = chains::capacityFit(Chain_No);
    Nmin = fit ? fit->Nmin : 0;
    Nmax = fit ? fit->Nmax : 0;
    if (fit) setSpeedRange(Nmin, Nmax);
    if (pm::Control* l = Form1.find("lblN", 3)) l->setText(fw::NumTextSigned(Nmin));
    if (pm::Control* l = Form1.find("lblN", 4)) l->setText(fw::NumTextSigned(Nmax));
}

void showResults() {
    if (pm::Control* l = Form1.find("lblRes", 0)) {
        l->setText("ﾁｪｰﾝ 列数 = " + fw::NumTextSigned(Retu));
        l->setVisible(true);
    }
    if (pm::Control* l = Form1.find("lblRes", 1)) {
        l->setText("PM = 伝動能力 = " + fw::NumTextSigned(PM) + " (kw)");
        l->setVisible(true);
    }
}

// Row k of the comparison: chain row r of Chain_ at the page's sprocket,
// speed n and strands.
void comparisonRow(int k, int r, float n) {
    const float no = chains::Chain_(r, 1);
    const float p = chains::Chain_(r, 2);
    const float Dp = fw::Pround(p / fw::SinD(180.0 / Z), 2);
    const float Fc = chains::Chain_(r, 10);
    const float T_Fc = fw::Pround_Sig(Dp / 2 / 1000 * Fc, 3);
    const float P_Fc = fw::Pround_Sig(Kr * T_Fc * n / kKiloWattFactor, 3);
    const float pm = chains::FN_Chain_PM(static_cast<int>(no), Retu, Z, n);
    fw::O_(k, 1) = no;
    fw::O_(k, 2) = p;
    fw::O_(k, 3) = Dp;
    fw::O_(k, 4) = Fc;
    fw::O_(k, 5) = T_Fc;
    fw::O_(k, 6) = P_Fc;
    fw::O_(k, 7) = pm;
    // A chain without capacity leaves its ratio blank rather than dividing by 0.
    fw::O_(k, 8) = pm != 0 ? fw::Pround_Sig(P_Fc / pm, 3) : 0;
}

void setUpTable(int chosenRow) {
    struct Column {
        const char* head1;
        const char* head2;
        int16_t keta, width;
        float band;
    };
    static const Column columns[] = {
        {"ﾁｪｰﾝ", "No.", 0, 5, .997f},      {" ﾋﾟｯﾁ", " mm", 4, 8, .997f},    {" Dp", " mm", 4, 8, .989f},
        {"許容張力", " kgf", 4, 9, .899f}, {" ﾄﾙｸ", " kgf*m", 4, 10, .899f}, {" P_Fc", " kw", 4, 10, .899f},
        {" PM", " kw", 4, 10, .899f},      {"P_Fc/PM", " ", 4, 9, 0},
    };
    for (int j = 1; j <= 8; ++j) {
        const Column& c = columns[j - 1];
        fw::Head_Txt(1, j) = c.head1;
        fw::Head_Txt(2, j) = c.head2;
        fw::Col_Keta(j) = c.keta;
        fw::Col_Width(j) = c.width;
        fw::Col_Band(j) = c.band;
    }
    for (int k : {4, 7, 10, 13}) fw::Row_Space(k) = .5f;
    if (chosenRow > 0) fw::Row_Color(chosenRow) = 1;
    fw::Head_Color(1) = 1;
}

void writeComparison() {
    // The comparison stops at the speed every chain's fit reaches.
    float n = N;
    fw::Moji_XY(3, 31, 86, -10,
                "ここから下は、ﾁｪｰﾝの許容張力から求めたﾓ-ﾀﾊﾟﾜｰ と ｶﾀﾛｸﾞの伝動能力 の 比較 の 参考ﾃﾞｰﾀ です");
    if (n > kComparisonSpeedMax) {
        n = kComparisonSpeedMax;
        // Above the reference line: the table's own heading line stands
        // just over the table.
        fw::Moji_XY(0, 31, 81, 10, "比較の都合上 回転数max は 350 にしています (#240 の時 Nmax=350)");
    }
    const int last = static_cast<int>(chains::Chain_(0, 0));
    Comparison_Rows = 0;
    for (int r = kFirstComparedRow; r <= last; ++r) comparisonRow(++Comparison_Rows, r, n);
    if (Comparison_Rows == 0) return;
    setUpTable(firstSet("optNo", 1, 13));
    // Columns as wide as their longest value (a torque of 1092.37 kgf*m).
    fw::PrintJL_2(30, 94, fw::fitTable(1, 8, Comparison_Rows, 2, 30, 10), 0, 2, -1, Comparison_Rows, 8);
    fw::Moji_XY(1, 31, 92, 10,
                fw::NumTextSigned(Retu) + "列   小ｽﾌﾟﾛｹｯﾄ歯数 = " + fw::NumTextSigned(Z) +
                    "   小ｽﾌﾟﾛｹｯﾄ回転速度 = " + fw::NumTextSigned(n) + " (rpm) の 時");
    const float y = fw::Row_Y(Comparison_Rows);
    fw::Moji_XY(0, 31, y + 10, 10,
                "P_Fc = 許容張力から求めた伝動能力 (低速選定法  諸係数=1)　V<=50m/min  起動頻度<=5回/8h");
    fw::Moji_XY(0, 31, y + 15, 10, "PM   = ｶﾀﾛｸﾞ記載の　　　 伝動能力 (一般選定法)");
    fw::Moji_XY(1, 31, y + 20, 10, "この違いは ﾓｰﾀの起動ﾄﾙｸを考慮の有無かもしれない");
}

}  // namespace

void Calc_PM() {
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    // This window sets no drawing defaults of its own after the reset.
    fw::Cls_Clr_Set(Form1, {});
    show(names::cmdCalc, false);
    takeChain();
    Retu = firstSet("optRetu", 1, 6);
    Kr = chains::strandFactor(Retu);
    Z = barValue("vscZ");
    N = static_cast<float>(barValue("vscN"));
    PM = chains::FN_Chain_PM(Chain_No, Retu, Z, N);
    showResults();
    writeComparison();
    Sousa("End");
    ++fw::nCALC;
    show(names::cmdPause, false);
    show(names::lblPause, false);
}

}  // namespace sprocket_rating_curve
