#include "beam_solvers/true_extremes_g.h"

#include "editions.h"
#include "extremes.h"
#include "fw/convert.h"
#include "models.h"
#include "solver.h"

namespace beam_g {
namespace {

TrueExtremes extremesFor(const beam_core::Edition& edition) {
    const beam_core::Prepared p = beam_core::prepare(edition, beam_core::gravityModel(), beam_core::Mode::Silent);
    if (!p.ok) return {};
    // A row of no kind ends a two-support call; the rows after it never count.
    if (p.stopRow >= 0) return {};
    const beam_core::Extremes x = beam_core::extremesOf(p.beam);
    using fw::CSng;
    // The tables store moments in kgf*m, hogging positive: the most hogging
    // moment is the table's maximum.
    return {true,
            CSng(x.shearMax),
            CSng(x.shearMaxAt),
            CSng(x.shearMin),
            CSng(x.shearMinAt),
            CSng(-x.momentMin / 1000),
            CSng(x.momentMinAt),
            CSng(-x.momentMax / 1000),
            CSng(x.momentMaxAt),
            CSng(x.deflectionMax),
            CSng(x.deflectionMaxAt),
            CSng(x.deflectionMin),
            CSng(x.deflectionMinAt),
            CSng(x.slopeMax),
            CSng(x.slopeMaxAt),
            CSng(x.slopeMin),
            CSng(x.slopeMinAt)};
}

}  // namespace

TrueExtremes Mend_15() { return extremesFor(beam_core::kBeam15G); }
TrueExtremes Mend_45() { return extremesFor(beam_core::kBeam45G); }

}  // namespace beam_g
