#include "fw/tables.h"

#include "fw/state.h"
#include "resets/registry.h"

namespace fw {

Table2<float> O_("O_");
Table2<std::string> O_Txt("O_Txt");
Table2<float> R_("R_");
Table2<std::string> R_Txt("R_Txt");
Table2<float> D_("D_");
Table2<std::string> D_Txt("D_Txt");
Table2<float> V_("V_");
Table2<std::string> V_Txt("V_Txt");
Table2<float> E_("E_");
Table2<std::string> E_Txt("E_Txt");
Table2<double> S_("S_");
Table2<std::string> S_Txt("S_Txt");
Table1<float> N_("N_");
Table2<float> Srt_Tbl("Srt_Tbl");
Table2<float> Sort_Work("Sort_Work");
Table2<std::string> Sort_Work_Txt("Sort_Work_Txt");

int16_t Ri_MAX = 0;
int16_t Ei_MAX = 0;

// Sizes are given once, in sizeTables.

namespace {

struct LastRows {
    int o = 5000, r = 5000, rTxt = 500, e = 5000;
};

LastRows lastRowsOf(TableSizes sizes) {
    LastRows rows;
    switch (sizes) {
        case TableSizes::Standard: break;
        case TableSizes::LargeEntries:
            rows.e = 50000;
            rows.rTxt = 5000;
            break;
        case TableSizes::OlderSmallTables:
            rows.o = 500;
            rows.r = 500;
            rows.e = 1000;
            break;
        case TableSizes::OlderSmallResults: rows.r = 500; break;
    }
    return rows;
}

}  // namespace

void sizeTables(TableSizes sizes) {
    const LastRows rows = lastRowsOf(sizes);
    O_.recreate(rows.o, 100);
    O_Txt.recreate(rows.o, 100);
    R_.recreate(rows.r, 100);
    R_Txt.recreate(rows.rTxt, 100);
    D_.recreate(1000, 100);
    D_Txt.recreate(1000, 100);
    V_.recreate(1000, 100);
    V_Txt.recreate(1000, 100);
    E_.recreate(rows.e, 30);
    E_Txt.recreate(rows.e, 30);
    S_.recreate(500, 50);
    S_Txt.recreate(500, 50);
    N_.recreate(0, 1000);
    Srt_Tbl.recreate(500, 50);
    Sort_Work.recreate(500, 30);
    Sort_Work_Txt.recreate(500, 30);
    Ri_MAX = 0;
    Ei_MAX = 0;
}

void resetTables() { sizeTables(TableSizes::Standard); }

namespace {
// Standard sizes from the start, after the tables above are constructed.
const bool kTablesSized = (resetTables(), true);
// Part of the framework state that resetState brings back; so is the
// variant, whose file sizes the tables through this one.
RESETS_ENTRY("framework", resets::Layer::Framework, &resetState);
}  // namespace

}  // namespace fw
