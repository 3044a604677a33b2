#pragma once
#include <string>
#include <vector>

// The choice of linear guides for the loads of a four-block table: the
// required travel distance and ratings from the loads, the load factors and
// the required life, then for every catalog type the first block in catalog
// order whose ratings cover them.
namespace rail_carriage_sizer {

struct Requirement {
    float L_need = 0;   // required travel distance, km
    float C_need = 0;   // required basic dynamic load rating, kN
    float Co_need = 0;  // required basic static load rating, kN
};

// S stroke (mm), Pm the largest mean block load and Pmax the largest block
// load (N), Efm the load factor, Efs the static load factor, N_need the life
// in thousands of round trips.
Requirement requirement(float S, float Pm, float Pmax, float Efm, float Efs, float N_need);

// Captions of the selection window's boxes (txtEfm, txtEfs, txtN_need) and
// of the frames whose options fill the two factor boxes: the refusals name
// a box by them.
inline constexpr const char* kLoadFactorCaption = "荷重係数";
inline constexpr const char* kStaticFactorCaption = "静荷重係数";
inline constexpr const char* kLifeCaption = "所要寿命";
inline constexpr const char* kDynamicConditions = "動的条件";
inline constexpr const char* kStaticConditions = "静的条件";

// Why a selection cannot start ("" when it can): an empty factor box named
// by its caption and the frame its factor is chosen in.
std::string selectionRefusal(float Pm, float Efm, float Efs, float N_need);

// Travel distance beyond which a life is shown only as "> 1e10" (km).
inline constexpr double kLifeShownUpTo = 1e10;

// One listed block: its catalog row and allowable travel distance (km).
struct ListedGuide {
    int row = 0;
    double life = 0;
    bool beyond() const { return life > kLifeShownUpTo; }
};

// At most one block per type, the first of its type in catalog order that
// meets C_need and Co_need. Pm > 0 and Efm > 0.
std::vector<ListedGuide> listGuides(const Requirement& need, float Pm, float Efm);

// The listing into R_ / R_Txt rows 1.. (Ri_MAX := the count): designation,
// dimensions, ratings, life and the two safety ratios, material, mounting.
void fillListing(const std::vector<ListedGuide>& listed, const Requirement& need);

}  // namespace rail_carriage_sizer
