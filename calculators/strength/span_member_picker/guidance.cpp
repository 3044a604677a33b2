/*
 * Fills the guidance lines for one step of the window. Sousa passes the step's key and a fixed
 * table to fw::showGuide, and the table pairs each key with a function that writes the lines of g;
 * for input rows 4 to 6 the reference lines in fw::Ref_Txt are written as well. Most texts are put
 * together from live state, such as Form1's captions, the input defaults, Sort_Mode and Last_Mnu,
 * so that state must be current before Sousa is called. The adoption step also hides buttons on
 * Form1.
 */
#include <string>

#include "beam_solvers/beam_si.h"
#include "fw/guidance.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "section_selection/load_editor.h"
#include "span_member_picker.h"

namespace span_member_picker {
namespace {

namespace names = section_selection::names;

// Strips half-width spaces only. A string of nothing but spaces returns early, because substr
// would throw on npos; " a b " has its first letter at 1 and its last at 3, giving length 3.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A missing control yields an empty text, so the guidance line loses its caption but is still
// written.
std::string captionOf(std::string_view name, int index) {
    pm::Control* c = Form1.find(name, index);
    return c ? c->text() : std::string();
}

std::string pointAt(const std::string& target) {
    return "ﾏｳｽの矢印を " + target + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
}

// The number after a key's prefix ("txtInp3", "Inp_E 2"); 0 when none.
int numberAfter(const std::string& key, std::size_t prefix) { return static_cast<int>(fw::Val(key.substr(prefix))); }

// Input row i: what to enter, the default, and the reference lines of the
// allowances.
void inputRow(const std::string& key, fw::GuideLines& g) {
    // The 6 is the length of "txtInp", so "txtInp3" gives 3.
    const int i = numberAfter(key, 6);
    g(1) = trimmed(captionOf(names::txmInp, i)) + " を 入力して下さい";
    // Rows 1 and 3 are the overhangs, which may be absent; row 2 is the span and refuses zero.
    if (i == 1 || i == 3) g(2) = "0 でも　OK";
    // contains() is asked first so that a row outside the flag table is not looked up.
    if (fw::Inp_Def_Flag.contains(i) && fw::Inp_Def_Flag(i) == -1)
        g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumTextSigned(fw::Inp_Def(i)) + " が 入力 されます";
    switch (i) {
        case 4: fw::Ref_Txt(1) = "応力max は 140 が 普通   最大でも　160"; break;
        case 5: {
            // The longest of the three lengths sets the suggestion: 1000, 2000 and 500 give 2000 /
            // 500 = 4.
            const float v = fw::Pround_Sig(fw::Max3(beam_si::U12, beam_si::U24, beam_si::U45) / 500, 2);
            fw::Ref_Txt(1) =
                "たわみmax が不明の時は たわみ率 1/500 の時の " + fw::NumTextSigned(v) + " を参考にして下さい";
            break;
        }
        case 6:
            fw::Ref_Txt(1) = "細長比max は梁の軸方向にｽﾗｽﾄ負荷がある時に必要";
            fw::Ref_Txt(2) = "ｽﾗｽﾄ負荷のある時  max250 がよい";
            fw::Ref_Txt(3) = "ｽﾗｽﾄ負荷のない時　Enter を ｸﾘｯｸ すると 250 が 入力 されます";
            break;
        default: break;
    }
}

const char* positionLine() {
    switch (section_selection::Load_Typ) {
        case 1: return "集中負荷位置の 梁の 左端からの距離";
        case 2: return "等分布負荷の 始まり位置の 梁の 左端からの距離";
        case 3: return "ﾓ-ﾒﾝﾄ負荷位置の 梁の 左端からの距離";
        default: return "負荷位置の 梁の 左端からの距離";
    }
}

// Load field j ("Inp_E" & Str(j)).
void loadField(const std::string& key, fw::GuideLines& g) {
    // The 5 is the length of "Inp_E"; the blank that Str leaves before the number is skipped by
    // Val, so "Inp_E 2" gives 2.
    const int j = numberAfter(key, 5);
    switch (j) {
        case 1: g(1) = "負荷 を入力して下さい　　   ﾏｲﾅｽ　でも OK"; break;
        case 2: g(1) = positionLine() + std::string(" を 入力して下さい"); break;
        default: g(1) = "負荷範囲 を 入力して下さい"; break;
    }
    if (fw::Ei_MAX > 0) g(2) = "変更,削除,追加がなければ 材料 選定 を ｸﾘｯｸして下さい";
    // Must come after the line above it: for the position field this hint replaces the one about
    // changing the loads.
    if (j == 2) g(2) = "ﾏｲﾅｽ　でも OK";
}

void endOfInput(const std::string&, fw::GuideLines& g) {
    g(1) = captionOf(names::txmInp_E, 1) + " を 入力して下さい";
    g(2) = "変更,削除,追加 がなければ 材料 選定 を ｸﾘｯｸして下さい";
}

void loadKind(const std::string&, fw::GuideLines& g) {
    g(1) = "負荷 ﾀｲﾌﾟ を 指定して下さい";
    g(3) = pointAt("負荷 ﾀｲﾌﾟ");
}

void resultList(const std::string&, fw::GuideLines& g) {
    g(1) = "採用する材料 を 指定して下さい";
    g(2) = Sort_Mode == 1 ? "現在は 材質順 に 表示していますが,価格順 表示 をクリックすると価格順 に表示されます"
                          : "現在は 価格順 に 表示していますが,材質順 表示 をクリックすると材質順 に表示されます";
    g(3) = pointAt("採用する材料");
}

void searched(const std::string&, fw::GuideLines& g) {
    g(1) = "追加があれば 追加 を ｸﾘｯｸして下さい";
    g(2) = "追加が無ければ 採用する材料 を指定して下さい";
    g(3) = pointAt("採用");
}

void adopted(const std::string&, fw::GuideLines& g) {
    g(1) = "指定材での 応力と撓み作図 を ｸﾘｯｸして下さい";
    // Right after the sample the list is the sample's own: the first part
    // is left out and the buttons that would change the list go.
    if (Last_Mnu == 2) {
        for (pm::Control* c : {Form1.find(names::cmdAdd), Form1.find("cmdPrint", 1), Form1.find("cmdPrint", 2)})
            if (c) c->setVisible(false);
    } else {
        // Reads back the line set at the top of this function, so it has to run after it.
        g(1) = "採用する材料がOKなら " + g(1);
    }
    g(5) = "赤色で表示している行が 指定したデ－タ です";
}

const fw::GuideTable& table() {
    // Built once, on the first call. The two prefix entries have a number after the key, which
    // their functions read from the full key. "Input_Inp_E" does not begin with "Inp_E", so the
    // load field entry cannot take it.
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .lines = inputRow},
                {.key = "Inp_E", .prefix = true, .lines = loadField},
                {.key = "End_Input", .lines = endOfInput},
                {.key = "Typ", .focusToEsc = true, .lines = loadKind},
                {.key = "Input_Inp_E", .focusToEsc = true, .lines = loadKind},
                {.key = "Print_R", .focusToEsc = true, .lines = resultList},
                {.key = "Calc", .focusToEsc = true, .lines = searched},
                {.key = "optUse", .focusToEsc = true, .lines = adopted},
            },
        .title = "Sub Sousa",
        .unknownFocusToEsc = false,
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(table(), key); }

}  // namespace span_member_picker
