#include "section_selection/section_search.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "beam_solvers/beam_si.h"
#include "catalogs/steel_catalog.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/variant.h"
#include "fw/waiting.h"
#include "svc/services.h"
#include "gravity.h"

namespace section_selection {
namespace {

using catalogs::CatalogTable;
using catalogs::DesignationTable;

// What sets the two searches apart.
struct Search {
    bool cantilever;
    const char* title;       // of every message; null: the program's own
    int icon;                // of every message
    const char* loadPrefix;  // before the load-row messages
    bool slendernessFirst;   // Sr_max defaulted before the allowances are checked
    bool setsPrintColumns;   // nInp_M = 7 after a search that keeps sizes
    bool servesEvents;       // window events after every solver run
};

const Search kTwoSupports{false, "c_katakou_15", svc::kCritical, "", false, true, false};
const Search kCantilever{true, nullptr, svc::kOkOnly, "in c_katakou_45     ", true, false, true};

// Twelve places, always walked in this order. The light-channel pipe
// (code 12) is not in the catalog: its place stays and is empty.
const std::array<WalkFamily, 12> kWalkFamilies{{
    {6, &catalogs::Maru_, &catalogs::Maru_Txt, 1},
    {1, &catalogs::Fbar_, &catalogs::Fbar_Txt, 3},
    {2, &catalogs::Angle_, &catalogs::Angle_Txt, 3},
    {4, &catalogs::Mizo_, &catalogs::Mizo_Txt, 3},
    {3, &catalogs::Chan_, &catalogs::Chan_Txt, 1},
    {5, &catalogs::Hsteel_, &catalogs::Hsteel_Txt, 3},
    {7, &catalogs::Sgp_, &catalogs::Sgp_Txt, 1},
    {8, &catalogs::Sch80_, &catalogs::Sch80_Txt, 1},
    {9, &catalogs::Sch160_, &catalogs::Sch160_Txt, 1},
    {10, &catalogs::PipeS_, &catalogs::PipeS_Txt, 3},
    {11, &catalogs::PipeC_, &catalogs::PipeC_Txt, 3},
    {12, nullptr, nullptr, 3},
}};

// The walk of one family; false when judge stopped it.
bool walkFamily(const WalkFamily& f, const std::function<Verdict(const WalkFamily&, int)>& judge,
                const std::function<void(const WalkFamily&, int)>& take) {
    const CatalogTable& T = *f.table;
    const int n = catalogs::itemCount(T);
    int r = 1;
    for (int count = 0; count < f.most; ++count) {
        Verdict v = Verdict::Fail;
        for (; r <= n; ++r) {
            v = judge(f, r);
            if (v != Verdict::Fail) break;
        }
        if (v == Verdict::Stop) return false;
        if (v == Verdict::Fail) return true;
        take(f, r);
        // The next size has another first dimension than this one.
        const float skip = T(r, 1);
        for (++r; r <= n && T(r, 1) == skip;) ++r;
    }
    return true;
}

constexpr int kLoadRows = 30;
constexpr float kReferenceIx = 1000;  // cm^4: deflections scale from it

void tell(const Search& s, const std::string& prompt) {
    svc::services().msgBox(prompt, s.icon, s.title ? std::string(s.title) : fw::programName());
}

bool allowancesGiven(const Search& s, float Sm_max, float Y_max) {
    if (Sm_max == 0) {
        tell(s, "Sm_max = 0");
        return false;
    }
    if (Y_max == 0) {
        tell(s, "Y_max = 0");
        return false;
    }
    return true;
}

// Rows 1..30 with a value, kinds truncated, packed into rows 1..Ei_MAX in
// their order (rows above keep what they held). A row of no kind or a
// stretch shorter than 0.1 mm is refused with its message before anything
// is changed.
bool compactLoads(const Search& s) {
    for (int i = 1; i <= kLoadRows; ++i) {
        if (fw::E_(i, 1) == 0) continue;
        const float typ = std::floor(fw::E_(i, 0));
        const std::string row = fw::NumText(i);
        if (!(typ >= 1 && typ <= 3)) {
            tell(s, s.loadPrefix + ("Typ   E_(" + row + ", 0) =" + fw::NumText(typ)));
            return false;
        }
        if (typ == 2 && !(fw::E_(i, 3) >= 0.1f)) {
            tell(s, s.loadPrefix + ("i =" + row + "  E_(i, 0) = " + fw::NumText(typ) +
                                    "   E_(i, 3) = " + fw::NumText(fw::E_(i, 3))));
            return false;
        }
    }
    std::vector<std::array<float, 4>> kept;
    for (int i = 1; i <= kLoadRows; ++i)
        if (fw::E_(i, 1) != 0) kept.push_back({std::floor(fw::E_(i, 0)), fw::E_(i, 1), fw::E_(i, 2), fw::E_(i, 3)});
    for (std::size_t k = 0; k < kept.size(); ++k)
        for (int j = 0; j <= 3; ++j) fw::E_(static_cast<int>(k) + 1, j) = kept[k][static_cast<std::size_t>(j)];
    fw::Ei_MAX = static_cast<int16_t>(kept.size());
    return true;
}

// The loads and length the walk set up; window events during a cantilever
// search must leave them, or the search stops.
struct Inputs {
    int16_t count = 0;
    float length = 0;
    std::vector<float> rows;
    static Inputs now(const Search& s) {
        Inputs in;
        in.count = fw::Ei_MAX;
        in.length = s.cantilever ? beam_si::U45 : beam_si::U15;
        for (int i = 1; i <= in.count && i <= kLoadRows; ++i)
            for (int j = 0; j <= 3; ++j) in.rows.push_back(fw::E_(i, j));
        return in;
    }
    bool operator==(const Inputs&) const = default;
};

struct Taken {
    int code;
    std::string name;
    float stress, deflection, k, mass, price, slenderness, w, Ix, Zx;
};

struct Requirements {
    float L, Sm_max, Y_max, kReq;
};

class Walk {
public:
    Walk(const Search& s, const Requirements& req) : s_(s), req_(req), inputs_(Inputs::now(s)) {}

    // False when the walk had to stop: a solver refusal (its message shown)
    // or window events that changed the beam.
    bool run() {
        return walkCatalog([this](const WalkFamily& f, int r) { return evaluate(*f.table, r); },
                           [this](const WalkFamily& f, int r) { take(f, r); });
    }
    const std::vector<Taken>& taken() const { return taken_; }

private:
    Verdict evaluate(const CatalogTable& T, int r) {
        fw::E_(0, 1) = fw::CSng(kGravity * T(r, 7));
        const bool solved = s_.cantilever ? beam_si::Solve_45_SI(0) : beam_si::Solve_15_SI(0);
        if (!solved) return Verdict::Stop;
        if (s_.servesEvents) {
            fw::Do_Events();
            if (!(Inputs::now(s_) == inputs_)) return Verdict::Stop;
        }
        moment_ = beam_si::Moment_max;
        deflection_ = beam_si::Defl_max;
        const float IxReq = fw::Pround_Sig(1000.0f * deflection_ / req_.Y_max, 4);
        const float ZxReq = fw::Pround_Sig(moment_ / req_.Sm_max, 4);
        const float k = T(r, 6), Ix = T(r, 8), Zx = T(r, 9);
        // A row without section values cannot carry anything.
        if (!(k > 0 && Ix > 0 && Zx > 0)) return Verdict::Fail;
        return Ix >= IxReq && Zx >= ZxReq && k >= req_.kReq ? Verdict::Pass : Verdict::Fail;
    }

    void take(const WalkFamily& f, int r) {
        const CatalogTable& T = *f.table;
        const float k = T(r, 6), w = T(r, 7), Ix = T(r, 8), Zx = T(r, 9), price = T(r, 10);
        const float mass = fw::Pround_Sig(req_.L * w / 1000, 3);
        const std::string name = f.names->contains(r, 1) ? (*f.names)(r, 1) : std::string();
        taken_.push_back({f.code, name, fw::Pround_Sig(moment_ / Zx, 3), fw::Pround_Sig(1000 * deflection_ / Ix, 3), k,
                          mass, fw::Pround_Sig(mass * price / 1000, 3), fw::Pround_Sig(req_.L / k / 10, 3), w, Ix, Zx});
    }

    const Search& s_;
    Requirements req_;
    Inputs inputs_;
    float moment_ = 0, deflection_ = 0;  // of the last row evaluated
    std::vector<Taken> taken_;
};

void writeResults(const std::vector<Taken>& taken) {
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const Taken& t = taken[i];
        const int n = static_cast<int>(i) + 1;
        fw::R_Txt(n, 1) = t.name;
        fw::R_Txt(n, 2) = t.name;
        fw::R_(n, 0) = static_cast<float>(t.code);
        fw::R_(n, 2) = t.stress;
        fw::R_(n, 3) = t.deflection;
        fw::R_(n, 4) = t.k;
        fw::R_(n, 5) = t.mass;
        fw::R_(n, 6) = t.price;
        fw::R_(n, 7) = t.slenderness;
        fw::R_(n, 16) = t.k;
        fw::R_(n, 17) = t.w;
        fw::R_(n, 18) = t.Ix;
        fw::R_(n, 19) = t.Zx;
    }
    fw::Ri_MAX = static_cast<int16_t>(taken.size());
}

void search(const Search& s, float& Sm_max, float& Y_max, float& Sr_max) {
    if (s.slendernessFirst && Sr_max == 0) Sr_max = 500;
    if (!allowancesGiven(s, Sm_max, Y_max)) return;
    if (Sr_max == 0) Sr_max = 500;

    const float L = s.cantilever ? beam_si::U45 : beam_si::U12 + beam_si::U24 + beam_si::U45;
    const Requirements req{L, Sm_max, Y_max, L / 10 / Sr_max};
    if (!compactLoads(s)) return;
    if (!s.cantilever) beam_si::U15 = L;

    fw::E_(0, 0) = 2;
    fw::E_(0, 2) = 0;
    fw::E_(0, 3) = L;
    beam_si::Ix45 = kReferenceIx;
    if (!s.cantilever) beam_si::Ix12 = beam_si::Ix24 = kReferenceIx;

    Walk walk(s, req);
    if (!walk.run()) return;
    if (walk.taken().empty()) {
        tell(s, "該当する材料が一つもありません　仕様を見直してみて下さい");
        return;
    }
    writeResults(walk.taken());
    if (s.setsPrintColumns) fw::nInp_M = 7;
}

}  // namespace

bool walkCatalog(const std::function<Verdict(const WalkFamily&, int)>& judge,
                 const std::function<void(const WalkFamily&, int)>& take) {
    for (const WalkFamily& f : kWalkFamilies)
        if (f.table && !walkFamily(f, judge, take)) return false;
    return true;
}

void c_katakou_15(float& Sm_max, float& Y_max, float& Sr_max) { search(kTwoSupports, Sm_max, Y_max, Sr_max); }

void c_katakou_45(float& Sm_max, float& Y_max, float& Sr_max) { search(kCantilever, Sm_max, Y_max, Sr_max); }

}  // namespace section_selection
