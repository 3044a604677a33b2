/*
 * Loads the steel-section tables, either all of them or the one picked by its address. loadFamily
 * walks a family's text rows and hands each priced one to a fill function; addSection wraps that
 * call, claiming the table row first and afterwards storing the returned section values together
 * with the price. A fill function therefore writes only its family's own columns and texts. Flat
 * bars, which come from a price matrix, and round bars, which come from a list of diameters, call
 * start and addSection directly instead of going through loadFamily.
 */
#include <initializer_list>
#include <span>
#include <string_view>

#include "catalogs/steel_catalog.h"
#include "catalogs/steel_designations.h"
#include "catalogs/steel_formulas.h"
#include "catalogs/steel_rows.h"

namespace catalogs {

namespace {

struct Family {
    CatalogTable& table;
    DesignationTable& texts;
    float code;
    float columns;
    const char* label;
};

// These entries only bind references and read nothing from the tables, so it doesn't matter
// whether the tables have been constructed yet.
const Family flatBars{Fbar_, Fbar_Txt, 1, 16, "ﾌﾗｯﾄ ﾊﾞ-  "};
const Family flatBarsL{FbarL_, FbarL_Txt, 12, 16, "ﾌﾗｯﾄ ﾊﾞ- "};
const Family angles{Angle_, Angle_Txt, 2, 14, "ｱﾝｸﾞﾙ     "};
const Family channels{Chan_, Chan_Txt, 3, 16, "ﾁｬﾝﾈﾙ     "};
const Family lightChannels{Mizo_, Mizo_Txt, 4, 16, "軽溝形鋼  "};
const Family hSections{Hsteel_, Hsteel_Txt, 5, 16, "H形鋼     "};
const Family roundBars{Maru_, Maru_Txt, 6, 16, "丸棒       "};
const Family sgp{Sgp_, Sgp_Txt, 7, 16, "SGP     "};
const Family sch80{Sch80_, Sch80_Txt, 8, 16, "Sch80   "};
const Family sch160{Sch160_, Sch160_Txt, 9, 16, "Sch 160 "};
const Family squarePipes{PipeS_, PipeS_Txt, 10, 16, "角  ﾊﾟｲﾌﾟ "};
const Family rectPipes{PipeC_, PipeC_Txt, 11, 16, "矩形ﾊﾟｲﾌﾟ "};

// Empties the family's tables and sets their header cells.
void start(const Family& f) {
    // The item count lives in the table itself, so a repeated load has to empty it or the items
    // would be added twice.
    f.table.clear();
    f.texts.clear();
    f.table(0, 1) = f.columns;
    f.texts(0, 0) = f.label;
}

struct Field {
    int start, length;
};

float read(std::string_view row, Field f) { return fw::fieldNumber(row, f.start, f.length); }

// Columns 6 to 12 bar the price (column 10), which every family fills.
struct Section {
    // Fill functions return these by position in a brace list; all are floats, so the compiler
    // won't notice a wrong order.
    float kmin, Ww, Ix, Zx, Iy, Zy;
};

// The new item's row, for the family-specific columns and its texts.
struct Item {
    CatalogTable& table;
    DesignationTable& texts;
    int row;

    // Can be const and still hand out a writable cell, because constness of an Item doesn't reach
    // through its reference members.
    float& operator[](int column) const { return table(row, column); }
    // Stores `values` in consecutive columns from `first` on.
    void set(int first, std::initializer_list<float> values) const {
        // set(1, {H, T, T, T}) fills columns 1 to 4; first is a copy, so advancing it doesn't
        // affect the caller.
        for (float v : values) table(row, first++) = v;
    }
};

// Adds one item priced `price`: `fill` writes the family's own columns and
// texts and returns the section values, stored here with the price.
template <class Fill>
void addSection(const Family& f, float price, Fill fill) {
    // The item is counted before fill runs, so fill can't turn it down; whether it is stocked must
    // be settled before calling addSection.
    const Item item{f.table, f.texts, addItem(f.table, f.code)};
    const Section s = fill(item);
    // Runs after fill, so anything a fill function put in columns 6 to 12 would be overwritten.
    item.set(6, {s.kmin, s.Ww, s.Ix, s.Zx, price, s.Iy, s.Zy});
}

// Loads a family listed one item per row; a zero price means not stocked.
template <class Fill>
void loadFamily(const Family& f, std::span<const std::string_view> rows, Field priceField, Fill fill) {
    start(f);
    for (std::string_view row : rows) {
        const float price = read(row, priceField);
        if (price == 0) continue;
        // Capturing row by reference is fine, since addSection calls the lambda before it returns
        // and doesn't keep it.
        addSection(f, price, [&](const Item& item) { return fill(row, item); });
    }
}

// Flat bars come from a price matrix: row 0 the thicknesses in columns
// 1..m, then one row per width with the width in column 0 and the price of
// each thickness in columns 1..m (0: not stocked). Both lists use it in turn.
CatalogTable flatBarMatrix("flat-bar matrix", 50, 20);

void loadFlatBars(const Family& f, std::span<const std::string_view> rows, std::span<const float> thicknesses,
                  Field firstPrice) {
    flatBarMatrix.clear();
    const int m = static_cast<int>(thicknesses.size());
    for (int j = 1; j <= m; ++j) flatBarMatrix(0, j) = thicknesses[static_cast<std::size_t>(j - 1)];
    int w = 0;
    for (std::string_view row : rows) {
        ++w;
        flatBarMatrix(w, 0) = read(row, {1, 3});
        // For the second list, with firstPrice {6, 3}, the price of the second thickness is at
        // characters 10 to 12.
        for (int j = 1; j <= m; ++j)
            flatBarMatrix(w, j) = read(row, {firstPrice.start + 4 * (j - 1), firstPrice.length});
    }
    start(f);
    for (int i = 1; i <= w; ++i) {
        for (int j = 1; j <= m; ++j) {
            const float price = flatBarMatrix(i, j);
            // The negated test also drops NaN, and it drops prices up to 1, unlike the exact zero
            // test in loadFamily.
            if (!(price > 1)) continue;
            const float H = flatBarMatrix(i, 0), T = flatBarMatrix(0, j);
            addSection(f, price, [&](const Item& item) {
                const FlatBarValues v = flatBarValues(H, T);
                item.set(1, {H, T, T, T});
                flatBarTexts(item.texts, item.row, H, T);
                return Section{v.kmin, v.Ww, v.Ix, v.Zx, v.Iy, v.Zy};
            });
        }
    }
}

Section fillAngle(std::string_view row, const Item& item) {
    const float H = read(row, {1, 3}), T = read(row, {5, 2}), r1 = read(row, {8, 4}), r2 = read(row, {13, 4});
    const float A = read(row, {18, 6}), C = read(row, {25, 5}), Ix = read(row, {31, 7});
    const float Imin = read(row, {39, 6}), kmin = read(row, {46, 4});
    // With A 5.644, Ww is 0.785 * 5.644, rounded to 4.43; with H 50, C 1.44 and Ix 12.6, Zx is
    // 12.6 / (5 - 1.44), rounded to 3.54.
    const AngleValues v = angleValues(H, T, r2, A, C, Ix, Imin);
    item.set(1, {H, H, T, T, C});
    item.set(13, {r1, r2});
    angleTexts(item.texts, item.row, H, T);
    // Imin and Zmin go out in the Iy and Zy places.
    return {kmin, v.Ww, Ix, v.Zx, Imin, v.Zmin};
}

Section fillChannel(std::string_view row, const Item& item) {
    const float H = read(row, {1, 3}), B = read(row, {5, 3}), T1 = read(row, {9, 4}), T2 = read(row, {14, 4});
    const float r1 = read(row, {19, 2}), r2 = read(row, {22, 4}), A = read(row, {27, 5});
    const float Cy = read(row, {33, 4}), Ix = read(row, {38, 7}), Iy = read(row, {46, 5});
    // Zy is taken at the flange tips: B 50, Cy 1.54 and Iy 26 give 26 / (5 - 1.54), rounded to
    // 7.51.
    const ChannelValues v = channelValues(H, B, A, Cy, Ix, Iy);
    item.set(1, {H, B, T1, T2, Cy});
    item.set(13, {r1, r2, read(row, {56, 2}), read(row, {59, 5})});
    channelTexts(item.texts, item.row, H, B, T1);
    return {v.kmin, v.Ww, Ix, v.Zx, Iy, v.Zy};
}

Section fillLightChannel(std::string_view row, const Item& item) {
    const float H = read(row, {1, 5}), B = read(row, {7, 2}), T = read(row, {10, 3});
    const LightChannelValues v = lightChannelValues(H, B, T);
    item.set(1, {H, B, T, T, v.Cy});
    item[13] = 2 * T;
    lightChannelTexts(item.texts, item.row, H, B, T);
    return {v.kmin, v.Ww, v.Ix, v.Zx, v.Iy, v.Zy};
}

Section fillHSection(std::string_view row, const Item& item) {
    const float H = read(row, {1, 3}), B = read(row, {5, 3}), T1 = read(row, {9, 4}), T2 = read(row, {14, 4});
    const float fillet = read(row, {19, 2}), A = read(row, {22, 6});
    const float Ix = read(row, {29, 6}), Iy = read(row, {36, 8});
    const HSectionValues v = hSectionValues(H, B, A, Ix, Iy);
    item.set(1, {H, B, T1, T2});
    item[13] = fillet;
    hSectionTexts(item.texts, item.row, H, B, T1, T2);
    return {v.kmin, v.Ww, Ix, v.Zx, Iy, v.Zy};
}

// Round bars are generated from their diameters; price in yen/kg.
float roundBarPrice(float D) {
    // Upper limits are inclusive and tested in ascending order: 45 costs 114, 50 already 116, and
    // everything above 90 costs 132.
    if (D <= 10) return 118;
    if (D <= 12) return 115;
    if (D <= 15) return 112;
    if (D <= 35) return 111;
    if (D <= 45) return 114;
    if (D <= 60) return 116;
    if (D <= 70) return 118;
    if (D <= 80) return 120;
    if (D <= 90) return 125;
    return 132;
}

void addRoundBar(float D) {
    addSection(roundBars, roundBarPrice(D), [D](const Item& item) {
        const RoundBarValues v = roundBarValues(D);
        item[1] = D;
        item[13] = v.Aa;
        roundBarTexts(item.texts, item.row, D);
        return Section{v.kmin, v.Ww, v.Ix, v.Zx, v.Ix, v.Zx};
    });
}

void loadRoundBars() {
    start(roundBars);
    for (float D : {10.0f, 12.0f, 15.0f, 17.0f}) addRoundBar(D);
    for (int D = 20; D <= 45; D += 5) addRoundBar(static_cast<float>(D));
    for (int D = 50; D <= 200; D += 10) addRoundBar(static_cast<float>(D));
}

// Serves all three pipe families; what tells them apart, code and label, is set by addSection and
// start.
Section fillPipe(std::string_view row, const Item& item) {
    const float A = read(row, {1, 3}), Do = read(row, {5, 5}), T = read(row, {11, 4});
    const PipeValues v = pipeValues(Do, T);
    item.set(1, {A, Do, T, v.Di});
    pipeTexts(item.texts, item.row, A, T);
    return {v.kmin, v.Ww, v.Ix, v.Zx, v.Ix, v.Zx};
}

Section fillSquarePipe(std::string_view row, const Item& item) {
    const float H = read(row, {1, 3}), T = read(row, {5, 4});
    // Equal height and width make Iy equal Ix, so the return below passes Ix and Zx for both axes.
    const BoxPipeValues v = boxPipeValues(H, H, T);
    item.set(1, {H, H, T});
    item[5] = 2 * T;
    item[13] = 2 * T;
    squarePipeTexts(item.texts, item.row, H, T);
    return {v.kmin, v.Ww, v.Ix, v.Zx, v.Ix, v.Zx};
}

Section fillRectPipe(std::string_view row, const Item& item) {
    const float H = read(row, {1, 3}), B = read(row, {5, 3}), T = read(row, {9, 4});
    const BoxPipeValues v = boxPipeValues(H, B, T);
    item.set(1, {H, B, T, v.Iy, v.Zy});
    item[13] = 2 * T;
    rectPipeTexts(item.texts, item.row, H, B, T);
    return {v.kmin, v.Ww, v.Ix, v.Zx, v.Iy, v.Zy};
}

constexpr float flatBarThicknesses[] = {3, 4.5, 6, 9, 12, 16, 19, 22, 25};
// The position in this list picks the price field, so a thickness can't be added or moved without
// changing the rows.
constexpr float flatBarLThicknesses[] = {4.5, 6, 9, 12, 16, 19, 22, 25, 28, 32, 40, 45, 50, 60, 70, 80};

// Loads every family, or only the one whose table is `only`.
void loadFamilies(const CatalogTable* only) {
    // Compares addresses, not contents, so a copy of a table matches no family and nothing is
    // loaded.
    auto wanted = [only](const CatalogTable& t) { return !only || &t == only; };
    if (wanted(Fbar_)) loadFlatBars(flatBars, flatBarRows, flatBarThicknesses, {5, 3});
    if (wanted(FbarL_)) loadFlatBars(flatBarsL, flatBarLRows, flatBarLThicknesses, {6, 3});
    if (wanted(Angle_)) loadFamily(angles, angleRows, {51, 3}, fillAngle);
    if (wanted(Chan_)) loadFamily(channels, channelRows, {52, 3}, fillChannel);
    if (wanted(Mizo_)) loadFamily(lightChannels, lightChannelRows, {14, 3}, fillLightChannel);
    if (wanted(Hsteel_)) loadFamily(hSections, hSectionRows, {45, 3}, fillHSection);
    if (wanted(Maru_)) loadRoundBars();
    if (wanted(Sgp_)) loadFamily(sgp, sgpRows, {16, 3}, fillPipe);
    if (wanted(Sch80_)) loadFamily(sch80, sch80Rows, {16, 3}, fillPipe);
    if (wanted(Sch160_)) loadFamily(sch160, sch160Rows, {16, 3}, fillPipe);
    if (wanted(PipeS_)) loadFamily(squarePipes, squarePipeRows, {10, 3}, fillSquarePipe);
    if (wanted(PipeC_)) loadFamily(rectPipes, rectPipeRows, {14, 3}, fillRectPipe);
}

}  // namespace

void Katakou_Data() { loadFamilies(nullptr); }

// The argument is used just for its address; the writing goes through the Family entry.
void Katakou_Data(const CatalogTable& family) { loadFamilies(&family); }

}  // namespace catalogs
