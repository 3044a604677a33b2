#pragma once
#include "beam_layout.h"
#include "edition.h"
#include "extremes.h"

// One implementation of the superposition solvers for every edition.
namespace beam_core {

// A solver call shows its messages and writes back what it defaults; a
// silent preparation (the true extremes of the current model) does neither.
enum class Mode { Call, Silent };

struct Prepared {
    bool ok = false;  // false: refused at an entry check
    Beam beam;
    int lastRow = 0;   // load rows firstLoadRow..lastRow
    int stopRow = -1;  // the row of no kind that ends a call, -1: none
};

// The entry checks and defaults of the edition, then the beam with its
// load rows from E_.
Prepared prepare(const Edition& edition, const Model& model, Mode mode);

// Whether a call finds the extremes where the edition does: a search's
// trial call reads the tables only, and the extremes cost many times the
// tables (a fine grid over the whole beam).
enum class Scope { Full, TablesOnly };

// One solver call at X: the result tables cleared and refilled (row i load
// i, row 0 the total), the extremes where the edition finds them and the
// scope asks for them (else Moment_max and Defl_max stay as they were).
// False when the call ended early (a refusal leaves every result as it was).
bool solve(const Edition& edition, const Model& model, float X, Scope scope = Scope::Full);

// The deflection at X that solve would store in Defl_(0, 0), with no
// table, model value or message touched (NaN where solve would refuse the
// beam or stop at a row of no kind): a search that needs the deflection at
// a second point of the same beam takes it without a second call.
float deflectionAt(const Edition& edition, const Model& model, float X);

}  // namespace beam_core
