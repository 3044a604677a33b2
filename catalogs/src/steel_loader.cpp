/*
 * Fills the twelve steel-section tables and their designation texts from fixed-position text rows
 * or, for round bars, from a list of diameters. Each family goes the same way: start empties its
 * two tables and writes the headers, then each priced item has its missing section values derived,
 * takes a row from addItem and is written at that row in both the number table and the text table.
 * The text functions read the label back from cell (0, 0), so start has to run first. Flat bars
 * take a detour through a price matrix shared by their two lists.
 */
#include <span>
#include <string_view>

#include "catalogs/steel_catalog.h"
#include "catalogs/steel_designations.h"
#include "catalogs/steel_formulas.h"
#include "catalogs/steel_rows.h"

namespace catalogs {

namespace {

// The tables are held by reference, so loaders write to the global tables even through a const
// Family.
struct Family {
    CatalogTable& table;
    DesignationTable& texts;
    float code;
    float columns;
    const char* label;
};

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
    // addItem counts on from cell (0, 0), so loading again without this clear would append a
    // second copy of the family.
    f.table.clear();
    f.texts.clear();
    f.table(0, 1) = f.columns;
    f.texts(0, 0) = f.label;
}

// start counts characters from 1: {5, 3} covers characters 5 to 7.
struct Field {
    int start, length;
};

float read(std::string_view row, Field f) { return fw::fieldNumber(row, f.start, f.length); }

// Columns 6 to 12, which every family fills.
struct Section {
    float kmin, Ww, Ix, Zx, price, Iy, Zy;
};

// The members are all floats and callers fill Section by position, so two swapped values still
// compile and end up in each other's column.
void storeSection(CatalogTable& t, int r, const Section& s) {
    t(r, 6) = s.kmin;
    t(r, 7) = s.Ww;
    t(r, 8) = s.Ix;
    t(r, 9) = s.Zx;
    t(r, 10) = s.price;
    t(r, 11) = s.Iy;
    t(r, 12) = s.Zy;
}

// Flat bars come from a price matrix: row 0 the thicknesses in columns
// 1..m, then one row per width with the width in column 0 and the price of
// each thickness in columns 1..m (0: not stocked). Both lists use it in turn.
CatalogTable flatBarMatrix("flat-bar matrix", 50, 20);

// Works in two passes. The text rows first go into the matrix; then a walk by width and, within
// it, by thickness turns each priced cell into an item, which sets the catalog order. The rows
// hold no thicknesses, so the length of that list decides how many price fields are read.
void loadFlatBars(const Family& f, std::span<const std::string_view> rows, std::span<const float> thicknesses,
                  Field firstPrice) {
    flatBarMatrix.clear();
    const int m = static_cast<int>(thicknesses.size());
    for (int j = 1; j <= m; ++j) flatBarMatrix(0, j) = thicknesses[static_cast<std::size_t>(j - 1)];
    int w = 0;
    for (std::string_view row : rows) {
        ++w;
        flatBarMatrix(w, 0) = read(row, {1, 3});
        // Price fields start four characters apart: with firstPrice {5, 3}, the price of the third
        // thickness is read from characters 13 to 15.
        for (int j = 1; j <= m; ++j)
            flatBarMatrix(w, j) = read(row, {firstPrice.start + 4 * (j - 1), firstPrice.length});
    }
    start(f);
    for (int i = 1; i <= w; ++i) {
        for (int j = 1; j <= m; ++j) {
            const float price = flatBarMatrix(i, j);
            // Negated so that a NaN is skipped as well; prices up to 1 are also passed over, while
            // the row loaders below skip only 0.
            if (!(price > 1)) continue;
            const float H = flatBarMatrix(i, 0), T = flatBarMatrix(0, j);
            const FlatBarValues v = flatBarValues(H, T);
            const int r = addItem(f.table, f.code);
            CatalogTable& t = f.table;
            t(r, 1) = H;
            t(r, 2) = T;
            t(r, 3) = T;
            t(r, 4) = T;
            storeSection(t, r, {v.kmin, v.Ww, v.Ix, v.Zx, price, v.Iy, v.Zy});
            flatBarTexts(f.texts, r, H, T);
        }
    }
}

// The rows carry area, centroid, Ix, Imin and kmin, so only Ww, Zx and Zmin are derived.
void loadAngles() {
    const Family& f = angles;
    start(f);
    for (std::string_view row : angleRows) {
        const float price = read(row, {51, 3});
        // Tested before addItem, which raises the item count at once; a later test would leave an
        // empty item in the table.
        if (price == 0) continue;
        const float H = read(row, {1, 3}), T = read(row, {5, 2}), r1 = read(row, {8, 4}), r2 = read(row, {13, 4});
        const float A = read(row, {18, 6}), C = read(row, {25, 5}), Ix = read(row, {31, 7});
        const float Imin = read(row, {39, 6}), kmin = read(row, {46, 4});
        const AngleValues v = angleValues(H, T, r2, A, C, Ix, Imin);
        const int r = addItem(f.table, f.code);
        CatalogTable& t = f.table;
        t(r, 1) = H;
        t(r, 2) = H;
        t(r, 3) = T;
        t(r, 4) = T;
        t(r, 5) = C;
        // For angles the Iy and Zy columns hold the values for the weakest axis, Imin and Zmin.
        storeSection(t, r, {kmin, v.Ww, Ix, v.Zx, price, Imin, v.Zmin});
        t(r, 13) = r1;
        t(r, 14) = r2;
        angleTexts(f.texts, r, H, T);
    }
}

void loadChannels() {
    const Family& f = channels;
    start(f);
    for (std::string_view row : channelRows) {
        const float price = read(row, {52, 3});
        if (price == 0) continue;
        const float H = read(row, {1, 3}), B = read(row, {5, 3}), T1 = read(row, {9, 4}), T2 = read(row, {14, 4});
        const float r1 = read(row, {19, 2}), r2 = read(row, {22, 4}), A = read(row, {27, 5});
        const float Cy = read(row, {33, 4}), Ix = read(row, {38, 7}), Iy = read(row, {46, 5});
        const ChannelValues v = channelValues(H, B, A, Cy, Ix, Iy);
        const int r = addItem(f.table, f.code);
        CatalogTable& t = f.table;
        t(r, 1) = H;
        t(r, 2) = B;
        t(r, 3) = T1;
        t(r, 4) = T2;
        t(r, 5) = Cy;
        storeSection(t, r, {v.kmin, v.Ww, Ix, v.Zx, price, Iy, v.Zy});
        t(r, 13) = r1;
        t(r, 14) = r2;
        t(r, 15) = read(row, {56, 2});
        t(r, 16) = read(row, {59, 5});
        // Only T1 enters the designation, so channels differing in T2 alone would read the same.
        channelTexts(f.texts, r, H, B, T1);
    }
}

void loadLightChannels() {
    const Family& f = lightChannels;
    start(f);
    for (std::string_view row : lightChannelRows) {
        const float price = read(row, {14, 3});
        if (price == 0) continue;
        const float H = read(row, {1, 5}), B = read(row, {7, 2}), T = read(row, {10, 3});
        // The rows give just three dimensions; even the centroid distance for column 5 is
        // computed.
        const LightChannelValues v = lightChannelValues(H, B, T);
        const int r = addItem(f.table, f.code);
        CatalogTable& t = f.table;
        t(r, 1) = H;
        t(r, 2) = B;
        t(r, 3) = T;
        t(r, 4) = T;
        t(r, 5) = v.Cy;
        storeSection(t, r, {v.kmin, v.Ww, v.Ix, v.Zx, price, v.Iy, v.Zy});
        t(r, 13) = 2 * T;
        lightChannelTexts(f.texts, r, H, B, T);
    }
}

void loadHSections() {
    const Family& f = hSections;
    start(f);
    for (std::string_view row : hSectionRows) {
        const float price = read(row, {45, 3});
        if (price == 0) continue;
        const float H = read(row, {1, 3}), B = read(row, {5, 3}), T1 = read(row, {9, 4}), T2 = read(row, {14, 4});
        const float fillet = read(row, {19, 2}), A = read(row, {22, 6});
        const float Ix = read(row, {29, 6}), Iy = read(row, {36, 8});
        const HSectionValues v = hSectionValues(H, B, A, Ix, Iy);
        const int r = addItem(f.table, f.code);
        CatalogTable& t = f.table;
        t(r, 1) = H;
        t(r, 2) = B;
        t(r, 3) = T1;
        t(r, 4) = T2;
        storeSection(t, r, {v.kmin, v.Ww, Ix, v.Zx, price, Iy, v.Zy});
        t(r, 13) = fillet;
        hSectionTexts(f.texts, r, H, B, T1, T2);
    }
}

// Round bars are generated from their diameters; price in yen/kg.
float roundBarPrice(float D) {
    // The first matching limit wins, so the tests must stay in ascending order: 17 mm fails at 15
    // and takes 111.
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
    const Family& f = roundBars;
    const RoundBarValues v = roundBarValues(D);
    const int r = addItem(f.table, f.code);
    CatalogTable& t = f.table;
    t(r, 1) = D;
    // A circle has the same values about both axes, so Ix and Zx are stored again as Iy and Zy.
    storeSection(t, r, {v.kmin, v.Ww, v.Ix, v.Zx, roundBarPrice(D), v.Ix, v.Zx});
    t(r, 13) = v.Aa;
    roundBarTexts(f.texts, r, D);
}

void loadRoundBars() {
    start(roundBars);
    for (float D : {10.0f, 12.0f, 15.0f, 17.0f}) addRoundBar(D);
    for (int D = 20; D <= 45; D += 5) addRoundBar(static_cast<float>(D));
    for (int D = 50; D <= 200; D += 10) addRoundBar(static_cast<float>(D));
}

void loadPipes(const Family& f, std::span<const std::string_view> rows) {
    start(f);
    for (std::string_view row : rows) {
        const float price = read(row, {16, 3});
        if (price == 0) continue;
        const float A = read(row, {1, 3}), Do = read(row, {5, 5}), T = read(row, {11, 4});
        // A only names the pipe; the section values follow from Do and T. Do 60.5 and T 3.8 give
        // Di 52.9.
        const PipeValues v = pipeValues(Do, T);
        const int r = addItem(f.table, f.code);
        CatalogTable& t = f.table;
        t(r, 1) = A;
        t(r, 2) = Do;
        t(r, 3) = T;
        t(r, 4) = v.Di;
        storeSection(t, r, {v.kmin, v.Ww, v.Ix, v.Zx, price, v.Ix, v.Zx});
        pipeTexts(f.texts, r, A, T);
    }
}

void loadSquarePipes() {
    const Family& f = squarePipes;
    start(f);
    for (std::string_view row : squarePipeRows) {
        const float price = read(row, {10, 3});
        if (price == 0) continue;
        const float H = read(row, {1, 3}), T = read(row, {5, 4});
        const BoxPipeValues v = boxPipeValues(H, H, T);
        const int r = addItem(f.table, f.code);
        CatalogTable& t = f.table;
        t(r, 1) = H;
        t(r, 2) = H;
        t(r, 3) = T;
        t(r, 5) = 2 * T;
        storeSection(t, r, {v.kmin, v.Ww, v.Ix, v.Zx, price, v.Ix, v.Zx});
        t(r, 13) = 2 * T;
        squarePipeTexts(f.texts, r, H, T);
    }
}

void loadRectPipes() {
    const Family& f = rectPipes;
    start(f);
    for (std::string_view row : rectPipeRows) {
        const float price = read(row, {14, 3});
        if (price == 0) continue;
        const float H = read(row, {1, 3}), B = read(row, {5, 3}), T = read(row, {9, 4});
        const BoxPipeValues v = boxPipeValues(H, B, T);
        const int r = addItem(f.table, f.code);
        CatalogTable& t = f.table;
        t(r, 1) = H;
        t(r, 2) = B;
        t(r, 3) = T;
        // Columns 4 and 5 repeat Iy and Zy here, so column 4 isn't a thickness in this family.
        t(r, 4) = v.Iy;
        t(r, 5) = v.Zy;
        storeSection(t, r, {v.kmin, v.Ww, v.Ix, v.Zx, price, v.Iy, v.Zy});
        t(r, 13) = 2 * T;
        rectPipeTexts(f.texts, r, H, B, T);
    }
}

// The order must match the price fields in the rows: 12 is fifth, so its price is at characters 21
// to 23.
constexpr float flatBarThicknesses[] = {3, 4.5, 6, 9, 12, 16, 19, 22, 25};
constexpr float flatBarLThicknesses[] = {4.5, 6, 9, 12, 16, 19, 22, 25, 28, 32, 40, 45, 50, 60, 70, 80};

}  // namespace

// Each loader clears its own tables, so the families can be loaded in any order.
void Katakou_Data() {
    loadFlatBars(flatBars, flatBarRows, flatBarThicknesses, {5, 3});
    loadFlatBars(flatBarsL, flatBarLRows, flatBarLThicknesses, {6, 3});
    loadAngles();
    loadChannels();
    loadLightChannels();
    loadHSections();
    loadRoundBars();
    loadPipes(sgp, sgpRows);
    loadPipes(sch80, sch80Rows);
    loadPipes(sch160, sch160Rows);
    loadSquarePipes();
    loadRectPipes();
}

}  // namespace catalogs
