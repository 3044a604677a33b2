#pragma once
#include <functional>

// The search of a pair of tapered roller bearings for a shaft with one
// radial load between (or beside) two bearings and an axial load: from the
// smallest bearings that fit the minimum bores up the catalog, one
// registration number at a time, until the lives reach the requirement.
namespace tapered {

// Both bearings of one designation, or two that may differ.
inline constexpr int kSameType = 1;        // "同じ"
inline constexpr int kDifferentTypes = 2;  // "異なる"

// One pair the search tried, reported as soon as its lives and table are
// filled (BeaT_Lh_1, BeaT_Lh_2, O_ / O_Txt as Lh_BeaT leaves them).
struct PairTried {
    int step = 0;  // 1 for the first pair
    int No_1 = 0, No_2 = 0;
    // The pair the search ends with, reported once more after it was
    // found; Lh_Print is then -1 when Lh_Print_End asked for its table.
    bool final = false;
};
using PairReport = std::function<void(const PairTried&)>;

// A window passes this to show every pair as Lh_BeaT shows it (nCALC, and
// the table when Lh_Print asks for it).
void showTriedPair(const PairTried&);

// c_BeaT2: type kSameType or kDifferentTypes (others: reported, different
// types), arrangement kBackToBack or kFaceToFace (others: reported, back to
// back); U12 the spacing from the left end of the left bearing to the
// right end of the right one, Fr at xFr from the left end, Fa signed,
// preload added to each bearing's axial load, minimum bores, speed and
// required life (each bearing's, or with Lh_Combined the pair's combined
// life). A pure solver: it reports each pair to `report`, passes
// no window events and never waits. BeaT_NG -1 when no pair satisfies
// (the last pair's table remains) or the inputs allow none (speed 0 or
// below, no radial load, a value that is no number: Lh_BeaT's message
// once). A pair whose load centres coincide is skipped as not satisfying.
// A missing catalog or minimum bores beyond the catalog end the program.
void c_BeaT2(int type, int arrangement, float U12, float Fr, float xFr, float Fa, float preload, float Di_1_min,
             float Di_2_min, float n, float Lh_min, const PairReport& report = {});

}  // namespace tapered
