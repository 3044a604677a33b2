/*
 * Fills the shared fw tables with one row per steel section and works out how long a beam of it
 * can be before its own weight bends it by a given amount. Calc_ZAI drives it: it empties the
 * table, computes round bars or copies catalog rows for the chosen family, then prints. Both paths
 * store size, weight and Ix in columns 0 to 2 before fillLengths derives columns 3 to 8 from them.
 */
#include <cmath>

#include "catalogs/steel_catalog.h"
#include "fw/form.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "gravity_droop_chart.h"

namespace gravity_droop_chart {
namespace {

enum Family { kAngle = 1, kChannel, kHsection, kRoundBar, kSgp, kSch80, kSch160, kSquarePipe, kRectPipe };

const catalogs::CatalogTable* tableOf(int zai) {
    switch (zai) {
        case kAngle: return &catalogs::Angle_;
        case kChannel: return &catalogs::Chan_;
        case kHsection: return &catalogs::Hsteel_;
        case kSgp: return &catalogs::Sgp_;
        case kSch80: return &catalogs::Sch80_;
        case kSch160: return &catalogs::Sch160_;
        case kSquarePipe: return &catalogs::PipeS_;
        case kRectPipe: return &catalogs::PipeC_;
        default: return nullptr;
    }
}

// Null for the three round pipe families, whose rows then get an empty designation, which also
// wipes text left by the family listed before.
const catalogs::DesignationTable* namesOf(int zai) {
    switch (zai) {
        case kAngle: return &catalogs::Angle_Txt;
        case kChannel: return &catalogs::Chan_Txt;
        case kHsection: return &catalogs::Hsteel_Txt;
        case kSquarePipe: return &catalogs::PipeS_Txt;
        case kRectPipe: return &catalogs::PipeC_Txt;
        default: return nullptr;
    }
}

// Heights charted of the H-sections: whole tens and fives, but not 340.
bool chartedHeight(float h) {
    // The whole-number test must precede the cast, which would cut 100.5 to 100 and let it pass.
    if (h != std::floor(h) || h == 340) return false;
    return static_cast<long>(h) % 5 == 0;
}

// Whether catalog row r is listed: the pipes list every row, the others the
// first (lightest) row of each first dimension.
bool taken(const catalogs::CatalogTable& t, int zai, int r) {
    if (zai == kSgp || zai == kSch80 || zai == kSch160) return true;
    // Compares neighbouring rows only, so equal first dimensions must stand together in the
    // catalog.
    if (r > 1 && t(r, 1) == t(r - 1, 1)) return false;
    return zai != kHsection || chartedHeight(t(r, 1));
}

// Both beam kinds of the row: the 1 mm and 200 mm lengths, the second capped,
// and the deflection at the capped length.
void fillLengths(int n, float cap) {
    const float Ww = fw::R_(n, 1), Ix = fw::R_(n, 2);
    const double kinds[] = {kCantilever, kSimplySupported};
    for (int k = 0; k < 2; ++k) {
        const int c = 3 + 3 * k;
        fw::R_(n, c) = droopLength(kinds[k], Ix, Ww, kD1);
        fw::R_(n, c + 1) = std::fmin(droopLength(kinds[k], Ix, Ww, kD2), cap);
        // Recomputed from the stored length because the cap may have shortened it: a length of 20
        // cut to 10 leaves 1/16 of the kD2 deflection.
        fw::R_(n, c + 2) =
            static_cast<float>(Ww * std::pow(static_cast<double>(fw::R_(n, c + 1)), 4) / (kinds[k] * Ix));
    }
    fw::Ri_MAX = static_cast<int16_t>(n);
}

void roundBars(float cap) {
    int n = 0;
    for (int D = 10; D <= 100; D += 10) {
        ++n;
        const double d = D;
        const float area = fw::Pround_Sig(0.7853975 * d * d / 100, 3);
        fw::R_(n, 0) = static_cast<float>(D);
        fw::R_(n, 1) = fw::Pround_Sig(0.785 * area, 3);
        // D is in mm and dividing by 10000 gives cm^4: D = 10 yields about 0.0491.
        fw::R_(n, 2) = fw::Pround_Sig(3.14159 * d * d * d * d / 64 / 10000, 3);
        fw::R_Txt(n, 0).clear();
        fillLengths(n, cap);
    }
}

void catalogFamily(int zai, float cap) {
    const catalogs::CatalogTable* t = tableOf(zai);
    if (!t) return;
    const catalogs::DesignationTable* designations = namesOf(zai);
    int n = 0;
    const int count = catalogs::itemCount(*t);
    for (int r = 1; r <= count; ++r) {
        if (!taken(*t, zai, r)) continue;
        ++n;
        fw::R_(n, 0) = (*t)(r, 1);
        fw::R_(n, 1) = (*t)(r, 7);
        fw::R_(n, 2) = (*t)(r, 8);
        fw::R_Txt(n, 0) = designations ? (*designations)(r, 0) : std::string();
        fillLengths(n, cap);
    }
}

void unsetGraphKinds() {
    for (int k = 1; k <= 2; ++k)
        if (pm::Control* o = Form1.find("optHari", k)) o->setValue(0);
}

}  // namespace

float lengthCap(int zai) { return zai == kHsection ? 30.0f : 10.0f; }

// Solves d = Ww * L^4 / (c * Ix) for L, so a ratio of 16 gives 2.
float droopLength(double c, float Ix, float Ww, float d) {
    const double ratio = c * Ix * d / Ww;
    // A zero weight makes the ratio infinite or NaN; such rows get length 0.
    if (!std::isfinite(ratio) || ratio <= 0) return 0;
    return static_cast<float>(std::pow(ratio, 0.25));
}

void Calc_ZAI(int zai) {
    ZAI = static_cast<int16_t>(zai);
    unsetGraphKinds();
    if (fw::PubObj) fw::PubObj->cls();
    // A family without a table adds no rows, so the count must be reset here or the previous list
    // would remain.
    fw::Ri_MAX = 0;
    if (zai == kRoundBar)
        roundBars(lengthCap(zai));
    else
        catalogFamily(zai, lengthCap(zai));
    Print_R(0, 0);
    if (pm::Control* frame = Form1.find("fraHari")) frame->setVisible(true);
    ++fw::nCALC;
    Sousa("TYP");
}

}  // namespace gravity_droop_chart
