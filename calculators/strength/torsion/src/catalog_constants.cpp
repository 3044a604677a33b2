/*
 * Fills one torsion table for each steel catalog family, so that a section's rigidity can be read
 * by its catalog row number. d_Twist reads the catalogs:: tables, which must be loaded first, and
 * writes row i of a torsion table from row i of its family. Column 0 takes the rigidity G J; the
 * closed box shapes also put their enclosed area in column 3 and their length or
 * length-over-thickness sum in column 4. The reset entry recreates the tables as (-1, -1), after
 * which d_Twist has to run again.
 */
#include "torsion/catalog_constants.h"

#include <cmath>

#include "catalogs/steel_catalog.h"
#include "fw/rounding.h"
#include "fw/trig.h"
#include "resets/registry.h"

namespace torsion {

fw::Table2<float> Maru_Tw_("Maru_Tw_");
fw::Table2<float> Sgp_Tw_("Sgp_Tw_");
fw::Table2<float> Sch80_Tw_("Sch80_Tw_");
fw::Table2<float> Sch160_Tw_("Sch160_Tw_");
fw::Table2<float> PipeS_Tw_("PipeS_Tw_");
fw::Table2<float> PipeC_Tw_("PipeC_Tw_");
fw::Table2<float> Chan_Tw_("Chan_Tw_");

namespace {

// The constants as the tables fix them: pi as 3.1416, 4 G, 4 - pi, 16 - 3 pi.
constexpr double kPiG = 3.1416 * 79380;
constexpr double kFourG = 317520;
constexpr double kCorner = 0.8584;
constexpr double kMidLine = 6.5752;

fw::Table2<float>* const kTables[] = {&Maru_Tw_, &Sgp_Tw_, &Sch80_Tw_, &Sch160_Tw_, &PipeS_Tw_, &PipeC_Tw_, &Chan_Tw_};

void clearTables() {
    for (fw::Table2<float>* t : kTables) t->recreate(-1, -1);
}
RESETS_ENTRY("torsion catalog constants", resets::Layer::Modules, &clearTables);

double fourth(double d) { return d * d * d * d; }

// The torsion table of a catalog family: its rows, columns 0..4.
void sizeLike(fw::Table2<float>& t, const catalogs::CatalogTable& family) { t.recreate(family.lastRow(), 4); }

void roundBars() {
    sizeLike(Maru_Tw_, catalogs::Maru_);
    for (int i = 1, n = catalogs::itemCount(catalogs::Maru_); i <= n; ++i)
        Maru_Tw_(i, 0) = fw::Pround_Sig(kPiG * fourth(catalogs::Maru_(i, 1)) / 32, 3);
}

void roundPipes(fw::Table2<float>& t, const catalogs::CatalogTable& family) {
    sizeLike(t, family);
    for (int i = 1, n = catalogs::itemCount(family); i <= n; ++i) {
        const double Do = family(i, 2), T = family(i, 3);
        // The bore is the outside diameter less two walls, so the rigidity is that of the full
        // circle less that of the bore.
        t(i, 0) = fw::Pround_Sig(kPiG * (fourth(Do) - fourth(Do - 2 * T)) / 32, 3);
    }
}

void boxPipes(fw::Table2<float>& t, const catalogs::CatalogTable& family) {
    sizeLike(t, family);
    for (int i = 1, n = catalogs::itemCount(family); i <= n; ++i) {
        const double H = family(i, 1), B = family(i, 2), T = family(i, 3);
        const float Ae = fw::Pround_Sig((H - T) * (B - T) - kCorner * (1.5 * T) * (1.5 * T), 3);
        const float Se = fw::Pround_Sig(2 * (H + B) - kMidLine * T, 3);
        t(i, 3) = Ae;
        t(i, 4) = Se;
        // Re is built from the rounded Ae and Se, not the exact ones. For 100 x 100 x 4.5, 9081.1
        // becomes 9080 and 370.4 becomes 370 before they enter. A row with no length gives 0
        // instead of a division by zero.
        t(i, 0) = Se > 0 ? fw::Pround_Sig(kFourG * T * double(Ae) * Ae / Se, 3) : 0;
    }
}

void channels() {
    sizeLike(Chan_Tw_, catalogs::Chan_);
    for (int i = 1, n = catalogs::itemCount(catalogs::Chan_); i <= n; ++i) {
        const auto& c = catalogs::Chan_;
        const ClosedChannel k = closedChannel(c(i, 1), c(i, 2), c(i, 3), c(i, 4), c(i, 15));
        Chan_Tw_(i, 0) = k.Re;
        Chan_Tw_(i, 3) = k.Ae;
        Chan_Tw_(i, 4) = k.sum;
    }
}

}  // namespace

ClosedChannel closedChannel(float H, float B, float t1, float t2, float tp) {
    if (!(t1 > 0) || !(tp > 0)) return {0, 0, 0};
    const double slope = fw::TanD(5);
    // t2 is the flange thickness at half the width B. s2 runs from there to the back of the web,
    // s1 to the plate's mid-line. With B 75, t1 6.5 and tp 9 they are 37.5 and 29.75.
    const double s1 = (B - t1 - tp) / 2.0, s2 = B / 2.0;
    const double tr = t2 + s2 * slope;  // at the web
    const double tt = t2 - s1 * slope;  // at the plate
    // Midpoint rule along the flange in steps of 0.1 mm, the running
    // position a single as the tables were first computed.
    double flange = 0;
    const float last = static_cast<float>(s1 + s2 - 0.05);
    for (float s = 0.05f; s <= last; s += 0.1f) flange += 0.1 / (tr - s * slope);
    const float Ae = fw::Pround_Sig((H - (tt + tr) / 2) * (B - (t1 + tp) / 2.0), 3);
    // Length over thickness around the closed loop: two flanges, the web and the plate. Re uses
    // this sum unrounded, but Ae already rounded.
    const double sum = 2 * flange + (H - tr) / t1 + (H - tt) / tp;
    return {fw::Pround_Sig(kFourG * double(Ae) * Ae / sum, 3), Ae, fw::Pround_Sig(sum, 3)};
}

void d_Twist() {
    roundBars();
    roundPipes(Sgp_Tw_, catalogs::Sgp_);
    roundPipes(Sch80_Tw_, catalogs::Sch80_);
    roundPipes(Sch160_Tw_, catalogs::Sch160_);
    boxPipes(PipeS_Tw_, catalogs::PipeS_);
    boxPipes(PipeC_Tw_, catalogs::PipeC_);
    channels();
}

}  // namespace torsion
