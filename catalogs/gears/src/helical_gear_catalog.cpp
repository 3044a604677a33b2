/*
 * Reads the gear text rows and spreads their numbers over global tables indexed by tooth row i,
 * column j and module index k, where k stands for module 0.5k + 0.5. Gear_Data_Set sets the labels
 * and row limits first, because the torque fill takes its row ranges from them. The parsed rows
 * are cached, but the global tables are written again on every load, which restores entries a
 * caller has changed. The pair table has its own loader, Gear_Z_Set.
 */
#include "gears/helical_gear_catalog.h"

#include <string_view>
#include <vector>

#include "fw/fixed_fields.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "gears/helical_gear_rows.h"
#include "resets/registry.h"

namespace gears {

// Columns: 0 module, 1 teeth, 2 and 3 the diameters m * z and m * (z + 2), 4 to 6 Db, Ds and Ds
// min, 7 Db * 0.67 rounded, 8 ten modules, 9 boss width. Element (0, 0, k) holds the module's last
// row.
ModuleTable NHG_("NHG_", kGearRows, 9, 1, kModules);
ModuleTable NHG_Tor_Cat_F_("NHG_Tor_Cat_F_", kGearRows, kSpeeds, 1, kModules);
// Row 0 holds the ratios, column 0 the module, and element (0, 0) the row count.
fw::Table2<float> NHG_Pair_("NHG_Pair_", kPairRows, kSpeeds);
fw::Table1<int16_t> NHG_Row_First("NHG_Row_First", 1, kModules);
fw::Table1<int16_t> NHG_Row_Last("NHG_Row_Last", 1, kModules);
fw::Table2<std::string> NHG_Label("NHG_Label", 1, kSpeeds);

namespace helical_gear_catalog {
// Empty until a program loads the catalog.
void clearHelicalGears() {
    // The cached text rows and the headers in fw::V_ and fw::V_Txt are left as they are.
    NHG_.clear();
    NHG_Tor_Cat_F_.clear();
    NHG_Pair_.clear();
    NHG_Row_First.clear();
    NHG_Row_Last.clear();
    NHG_Label.clear();
}
RESETS_ENTRY("helical gear catalog", resets::Layer::Catalogs, &clearHelicalGears);
}  // namespace helical_gear_catalog

namespace helical_gear_catalog {

// Index 0 is a filler so that k indexes directly. Module 1.0 starts at row 3, the row of 18 teeth.
// The ranges hold 26, 28, 26, 23 and 23 rows, and the torque text must follow the same split.
constexpr int16_t kFirstRow[kModules + 1] = {0, 3, 1, 1, 1, 1};
constexpr int16_t kLastRow[kModules + 1] = {0, 28, 28, 26, 23, 23};
constexpr float kBossWidth[kModules + 1] = {0, 7, 10, 10, 12, 12};
const char* const kModuleLabel[kModules + 1] = {"", "m 1.0", "m 1.5", "m 2.0", "m 2.5", "m 3.0"};
const char* const kSpeedLabel[kSpeeds + 1] = {"", "50", "100", "300", "600", "900", "1200", "1800", "3000"};

// Field positions of the dimension rows, by module: Db, Ds, Ds min.
struct DimensionFields {
    int dbStart, dbLength, dsStart, dsMinStart;
};
// Starts count from 1. Ds of module k begins at 22 + 6(k - 1) and Ds min three characters later;
// Db takes four characters from k = 4 on.
constexpr DimensionFields kDimensionFields[kModules + 1] = {
    {}, {5, 3, 22, 25}, {8, 3, 28, 31}, {11, 3, 34, 37}, {14, 4, 40, 43}, {18, 4, 46, 49}};

float moduleOf(int k) { return 0.5f * static_cast<float>(k) + 0.5f; }

// The numbers of the catalog's rows, read from their text once: every
// torque lookup (Tor_Ns) loads the catalog again, and reading the text was
// most of that.
struct DimensionRow {
    float z = 0;
    float db[kModules + 1]{}, ds[kModules + 1]{}, dsMin[kModules + 1]{};
};
const std::vector<DimensionRow>& dimensionRows() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and a catalog reset does not force another parse.
    static const std::vector<DimensionRow> kRows = [] {
        std::vector<DimensionRow> out;
        for (const std::string_view row : gearDimensionRows()) {
            DimensionRow r;
            r.z = fw::fieldNumber(row, 1, 3);
            for (int k = 1; k <= kModules; ++k) {
                const DimensionFields& f = kDimensionFields[k];
                r.db[k] = fw::fieldNumber(row, f.dbStart, f.dbLength);
                r.ds[k] = fw::fieldNumber(row, f.dsStart, 3);
                r.dsMin[k] = fw::fieldNumber(row, f.dsMinStart, 3);
            }
            out.push_back(r);
        }
        return out;
    }();
    return kRows;
}

struct TorqueRow {
    float teeth = 0;
    float torque[kSpeeds + 1]{};
};
const std::vector<TorqueRow>& torqueRows() {
    static const std::vector<TorqueRow> kRows = [] {
        std::vector<TorqueRow> out;
        for (const std::string_view row : gearTorqueRows()) {
            TorqueRow r;
            r.teeth = fw::fieldNumber(row, 1, 3);
            // Speed 1 is read from characters 5 to 10 and speed 8 from 54 to 59, the end of the
            // row.
            for (int j = 1; j <= kSpeeds; ++j) r.torque[j] = fw::fieldNumber(row, 7 * j - 2, 6);
            out.push_back(r);
        }
        return out;
    }();
    return kRows;
}

void fillDimensions() {
    const std::vector<DimensionRow>& rows = dimensionRows();
    for (int i = 1; i <= kGearRows && i <= static_cast<int>(rows.size()); ++i) {
        const DimensionRow& row = rows[static_cast<std::size_t>(i - 1)];
        const float z = row.z;
        for (int k = 1; k <= kModules; ++k) {
            const float m = moduleOf(k);
            const float db = row.db[k];
            NHG_(i, 0, k) = m;
            NHG_(i, 1, k) = z;
            NHG_(i, 2, k) = m * z;
            NHG_(i, 3, k) = m * (z + 2);
            NHG_(i, 4, k) = db;
            NHG_(i, 5, k) = row.ds[k];
            NHG_(i, 6, k) = row.dsMin[k];
            // A Db of 80 gives 53.6, stored as 54.
            NHG_(i, 7, k) = fw::Pround(0.67 * db, 0);
            NHG_(i, 8, k) = 10 * m;
            NHG_(i, 9, k) = kBossWidth[k];
        }
    }
    // Rows past this limit still hold computed diameters, as rows 24 to 28 do for module 3.0, so a
    // reader has to stop here.
    for (int k = 1; k <= kModules; ++k) NHG_(0, 0, k) = kLastRow[k];
    // Module 1.0 has no 15 and 16 teeth.
    for (int i = 1; i < kFirstRow[1]; ++i)
        for (int j = 1; j <= 9; ++j) NHG_(i, j, 1) = 0;
}

// The torque rows follow each other module by module, each module over its
// own rows.
void fillTorques() {
    const std::vector<TorqueRow>& rows = torqueRows();
    // Runs on across the modules: module 1.0 uses the first 26 text rows, so module 1.5 begins
    // with the 27th. A changed row range would shift the torques of every later module.
    std::size_t next = 0;
    for (int k = 1; k <= kModules; ++k) {
        for (int i = NHG_Row_First(k); i <= NHG_Row_Last(k) && next < rows.size(); ++i) {
            const TorqueRow& row = rows[next++];
            NHG_Tor_Cat_F_(i, 0, k) = row.teeth;
            for (int j = 1; j <= kSpeeds; ++j) NHG_Tor_Cat_F_(i, j, k) = row.torque[j];
        }
    }
}

}  // namespace helical_gear_catalog

// Besides the catalog's own labels, this overwrites row 0 and column 0 of the shared fw::V_, from
// which Tor_Ns reads its speeds and tooth numbers.
void Gear_Label_Set() {
    for (int k = 1; k <= kModules; ++k) {
        NHG_Row_First(k) = helical_gear_catalog::kFirstRow[k];
        NHG_Row_Last(k) = helical_gear_catalog::kLastRow[k];
        NHG_Label(0, k) = helical_gear_catalog::kModuleLabel[k];
        fw::V_Txt(0, k) = helical_gear_catalog::kModuleLabel[k];
    }
    for (int j = 1; j <= kSpeeds; ++j) {
        NHG_Label(1, j) = helical_gear_catalog::kSpeedLabel[j];
        fw::V_Txt(1, j) = helical_gear_catalog::kSpeedLabel[j];
        fw::V_(0, j) = kSpeedsRpm[j];
    }
    for (int i = 1; i <= kGearRows; ++i) fw::V_(i, 0) = kToothNumbers[i];
    fw::V_(0, 0) = kGearRows;
}

// Tor_Ns calls this on each lookup it makes, so a value that a caller writes into these tables
// lasts only until the next lookup.
void Gear_Data_Set() {
    Gear_Label_Set();
    helical_gear_catalog::fillDimensions();
    helical_gear_catalog::fillTorques();
}

void Gear_Z_Set() {
    const std::string_view ratios = gearPairRatioRow();
    // Ratio 1 stands in characters 5 to 7, ratio 8 in 33 to 35.
    for (int a = 1; a <= kSpeeds; ++a) NHG_Pair_(0, a) = fw::fieldNumber(ratios, 4 * a + 1, 3);
    int count = 0;
    for (const std::string_view row : gearPairRows()) {
        if (count == kPairRows) break;
        ++count;
        // The count is raised with each row, so it matches the rows filled even when the text has
        // fewer than kPairRows.
        NHG_Pair_(0, 0) = static_cast<float>(count);
        NHG_Pair_(count, 0) = fw::fieldNumber(row, 1, 3);
        for (int a = 1; a <= kSpeeds; ++a) NHG_Pair_(count, a) = fw::fieldNumber(row, 3 * a + 2, 2);
    }
}

}  // namespace gears
