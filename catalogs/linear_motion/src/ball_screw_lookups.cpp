#include "linear_motion/ball_screw_lookups.h"

#include <cmath>
#include <string_view>

#include "fw/convert.h"
#include "fw/number_text.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace linear_motion {

fw::Table2<float> Lead_Dia_("Lead_Dia_", 100, 6);

namespace {
// Empty until a program loads the table.
void clearLeads() { Lead_Dia_.clear(); }
RESETS_ENTRY("ball screw leads", resets::Layer::Catalogs, &clearLeads);
}  // namespace

namespace {

// A finite single from a double result; 0 for an overflow or NaN.
float finiteOrZero(double v) {
    const float f = fw::CSng(v);
    return std::isfinite(f) ? f : 0.0f;
}

struct GradeBand {
    double upTo;  // x not above this
    const char* grade;
};
constexpr GradeBand kGrades[] = {{6.5, "C0"}, {8.5, "C1"}, {12.5, "C2"}, {24.5, "C3"},
                                 {50, "C5"},  {100, "C7"}, {210, "C8"}};
constexpr const char* kCoarsestGrade = "C10";

constexpr int kMostDiameters = 6;
struct LeadDiameters {
    int lead;
    int count;
    float diameters[kMostDiameters];
};
// clang-format off
constexpr LeadDiameters kLeadDiameters[] = {
    {1, 1, {6}},       {2, 3, {8, 10, 12}}, {4, 1, {14}},  {5, 4, {14, 16, 20, 25}},
    {6, 1, {28}},      {8, 1, {18}},        {10, 6, {15, 20, 25, 32, 36, 40}},
    {12, 1, {45}},     {16, 2, {16, 50}},   {20, 3, {15, 20, 36}}, {24, 1, {36}},
    {25, 1, {25}},     {30, 1, {15}},       {32, 1, {32}}, {36, 1, {36}},
    {40, 2, {20, 40}}, {50, 2, {25, 50}},   {60, 1, {30}}, {80, 1, {40}},
    {100, 1, {50}},
};
// clang-format on

struct BucklingMount {
    float typ;
    double eta;
};
constexpr BucklingMount kMounts[] = {{1, 1300}, {2, 10000}, {3, 20000}};

// Root diameter of shaft d: the first rule of d whose lead matches; a rule
// with lead 0 matches any lead.
struct RootRule {
    float d, lead, root;
};
// The 50 mm shafts of leads 50 and 100 have the catalog's root diameter
// 44.1; the 52.2 once listed for them is their ball centre diameter, above
// the shaft's own diameter.
// clang-format off
constexpr RootRule kRootRules[] = {
    {6, 0, 5.3},    {8, 0, 6.6},    {10, 6, 7.8},   {10, 2, 8.6},   {10, 0, 0},     {12, 8, 9.7},
    {12, 2, 10.6},  {12, 0, 5.3},   {14, 5, 11.2},  {14, 4, 11.5},  {14, 0, 0},     {15, 0, 12.5},
    {16, 0, 13.5},  {18, 0, 14.4},  {20, 2, 17.2},  {20, 6, 16.4},  {20, 20, 17.5}, {20, 40, 17.5},
    {20, 0, 0},     {25, 2, 22.2},  {25, 6, 20.2},  {25, 25, 22},   {25, 50, 21.9}, {25, 0, 0},
    {28, 0, 25.2},  {30, 0, 26.4},  {32, 32, 28.9}, {32, 0, 27.2},  {36, 36, 31.7}, {36, 24, 30.7},
    {36, 20, 31.2}, {36, 0, 30.5},  {40, 0, 35.2},  {45, 0, 39.2},  {50, 100, 44.1}, {50, 50, 44.1},
    {50, 0, 42.9},
};
// clang-format on

}  // namespace

std::string BSc_Grade(float L, float e) {
    if (!(std::isfinite(L) && L > 0 && std::isfinite(e) && e >= 0)) return "";
    const float x = fw::CSng(3.0e5 * e / L);
    for (const GradeBand& band : kGrades)
        if (x <= band.upTo) return band.grade;
    return kCoarsestGrade;
}

float BSc_Dia_By_Lead(float Ph) {
    for (const LeadDiameters& entry : kLeadDiameters) {
        if (Ph != static_cast<float>(entry.lead)) continue;
        for (int k = 1; k <= entry.count; ++k) Lead_Dia_(entry.lead, k) = entry.diameters[k - 1];
        return static_cast<float>(entry.count);
    }
    return 0;
}

float BSc_Buckling(float Typ, float d1, float L) {
    for (const BucklingMount& mount : kMounts) {
        if (Typ != mount.typ) continue;
        if (!(L > 0)) return 0;
        const double d = d1;
        const double l = L;
        return finiteOrZero(d * d * d * d * mount.eta / (l * l));
    }
    return 0;
}

float BSc_Axial_Max(float d1) {
    const double d = d1;
    return finiteOrZero(116.0 * d * d);
}

float BSc_Root_Dia(float d, float Ph) {
    for (const RootRule& rule : kRootRules)
        if (d == rule.d && (rule.lead == 0 || Ph == rule.lead)) return rule.root;
    svc::services().msgBox("該当するねじ径がありません   D =" + fw::NumText(d) + "  Lead =  " + fw::NumText(Ph),
                           svc::kOkOnly, "");
    return 0;
}

}  // namespace linear_motion
