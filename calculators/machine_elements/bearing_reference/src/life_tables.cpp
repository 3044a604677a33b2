#include "bearing_reference/life_tables.h"

#include <array>

#include "bearing_reference/form_rem.h"
#include "fw/pen.h"
#include "fw/text.h"

namespace bearing_reference {

namespace {

constexpr float kRulePen = .009f;
constexpr float kLeft = 14, kRight = 200, kTextX = 16;

// The columns of the life table: service, then L10 up to 4,000, 12,000,
// 30,000, 60,000 and beyond. Each name is placed at its column's left, so
// the table lines up in any font.
constexpr std::array<float, 7> kRules = {kLeft, 54, 84, 110, 141, 172, kRight};
constexpr int kColumns = 6;
using Line = std::array<const char*, kColumns>;

struct Band {
    Line lines[4];
    int count;
};

// clang-format off
constexpr Line kHeader = {"L10(h)", "～4,000", "4,000～12,000", "12,000～30,000", "30,000～60,000", "60,000～"};
constexpr Band kBands[] = {
    {{{"短時間又は、時々使用", "家庭用電気機器", "農業機械", "", "", ""},
      {"", "電動工具", "事務機械", "", "", ""}}, 2},
    {{{"短時間又は、時々しか", "医療器械", "ｴｱｺﾝ用ﾓｰﾀ", "ｸﾚｰﾝ(ｼｰﾌﾞ)", "", ""},
      {"使用されないが、確実", "計器", "建設機械", "", "", ""},
      {"な運転が必要", "", "ｴﾚﾍﾞｰﾀ", "", "", ""},
      {"", "", "ｸﾚｰﾝ", "", "", ""}}, 4},
    {{{"常時ではないが、", "乗用車", "小形 ﾓｰﾀ", "工作機ｽﾋﾟﾝﾄﾞﾙ", "重要な歯車装置", ""},
      {"長時間運転", "二輪車", "ﾊﾞｽ,ﾄﾗｯｸ", "工場汎用ﾓｰﾀ", "ｺﾞﾑ,ﾌﾟﾗｽﾁｯｸ用", ""},
      {"", "", "一般歯車装置", "ｸﾗｯｼｬ", "ｶﾚﾝﾀﾞﾛｰﾙ", ""},
      {"", "", "木工機械", "振動ｽｸﾘｰﾝ", "輪転印刷機", ""}}, 4},
    {{{"常時1日8時間以上運転", "", "圧延用ﾛｰﾙﾈｯｸ", "客車,貨車(車軸)", "機関車(車軸)", "ﾊﾟﾙﾌﾟ,製紙機械"},
      {"", "", "ｴｽｶﾚｰﾀ", "空調設備", "ﾄﾗｸｼｮﾝﾓｰﾀ", "船舶用推進装置"},
      {"", "", "ｺﾝﾍﾞﾔ", "大形ﾓｰﾀ", "鉱山ﾎｲｽﾄ", ""},
      {"", "", "遠心分離機", "ｺﾝﾌﾟﾚｯｻ,ﾎﾟﾝﾌﾟ", "ﾌﾟﾚｽﾌﾗｲﾎｲｰﾙ", ""}}, 4},
    {{{"1日24時間運転され", "", "", "", "", "水道設備"},
      {"事故による停止不可", "", "", "", "", "発電所設備"}}, 2},
};

// Steps down to each line of the two factor tables, and their texts.
struct Step {
    float dy;
    const char* text;
};
constexpr Step kLoadFactors[] = {
    {5, "ほとんど衝撃の無い時  1   ～ 1.2   電気機械,工作機械,計器類"},
    {5, "軽い衝撃のある時      1.2 ～ 1.5   鉄道車両,自動車,圧延機,金属機械,製紙機械,ゴム機械"},
    {4, "                                   印刷機,航空機,繊維機械,電装品,事務機械"},
    {5, "強い衝撃のある時      1.5 ～ 3     粉砕機,農業機械,建設機械,物揚げ機械"},
};
constexpr Step kChainFactors[] = {
    {5, "ﾁｪｰﾝ (単列)           1.2 ～ 1.5 "},
    {5, "Vﾍﾞﾙﾄ                 1.5 ～ 2   "},
    {4, "ﾀｲﾐﾝｸﾞ ﾍﾞﾙﾄ           1.1 ～ 1.3 "},
    {4, "平ﾍﾞﾙﾄ(ﾃﾝｼｮﾝﾌﾟｰﾘ付き) 1.5 ～ 2   "},
    {4, "平ﾍﾞﾙﾄ 　             3   ～ 4   "},
};
// clang-format on

// The header's texts centred in their columns, in red.
void header(float y) {
    for (int c = 0; c < kColumns; ++c) {
        const float middle = (kRules[c] + kRules[c + 1]) / 2;
        fw::Moji_XY(1, middle - fw::L_Moji(10, kHeader[c]) / 2, y, 10, kHeader[c]);
    }
}

// A line of names, each at the left of its column.
void names(const Line& line, float y) {
    for (int c = 0; c < kColumns; ++c)
        if (*line[c]) fw::Moji_XY(0, c == 0 ? kTextX : kRules[c] + 2, y, 10, line[c]);
}

void rule(float y) { fw::LineX(kRulePen, kLeft, y, kRight); }

// The required-life table; returns the y of its last text line.
float lifeTable() {
    fw::Moji_XY(1, kTextX, 10, -11, "使用機械と所要寿命時間 L10(h)");
    fw::Moji_XY(0, 106, 10, 10, "L10 : 信頼度 90 %");
    float y = 10;
    const float top = y + 2;
    rule(top);
    y += 5;
    header(y);
    for (const Band& band : kBands) {
        rule(y + 2);
        for (int k = 0; k < band.count; ++k) {
            y += k == 0 ? 7 : 4;
            names(band.lines[k], y);
        }
    }
    rule(y + 2);
    for (float x : kRules) fw::LineY(kRulePen, x, top, y + 2);
    return y;
}

// A titled list 10 mm below y; returns the y of its last line.
template <std::size_t N>
float factorList(float y, const char* title, const Step (&steps)[N]) {
    y += 10;
    fw::Moji_XY(1, kTextX, y, -11, title);
    for (const Step& s : steps) {
        y += s.dy;
        fw::Moji_XY(0, kTextX, y, 10, s.text);
    }
    return y;
}

}  // namespace

void Life_Bearing_Table() {
    showFormRem("所要寿命の目安");
    float y = lifeTable();
    y = factorList(y, "荷重係数", kLoadFactors);
    factorList(y, "ﾁｪｰﾝ,ﾍﾞﾙﾄ係数", kChainFactors);
}

}  // namespace bearing_reference
