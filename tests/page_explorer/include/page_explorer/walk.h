#pragma once
#include <map>
#include <string>
#include <vector>

#include "page_explorer/edge_values.h"
#include "page_explorer/page_view.h"

// One round of a user's session on the active window, as replay lines:
// a sample now and then, options and check boxes, every box typed with
// edge values (or a list filled to the window's own limit), scroll bars
// to their ends, then the window's commands, each followed by a save of
// the active page and every wait saved (paged results to their last page).
namespace explore {

struct WalkMemory {
    std::map<std::string, std::string> typed;  // last text typed per page and box, for narrow ranges
};

// Commands a random user is kept from: they end the program or pause its
// waits for good (a paused wait with no action left stops the replay).
bool avoidedCommand(const SeenControl& c);

// A run a user watches this many waits of is long enough to judge.
inline constexpr int kWaitsWatched = 30;

// The script's standing line that stops any run going on past
// kWaitsWatched waits (a study of every combination, an endless animation)
// with the start window's re-input, as a user would; empty when the window
// has none.
std::string longRunStop(const PageView& start);

// Lines of one round on view's page. Save lines ("save", "save-waits")
// change nothing the program does: a run without them reaches the same state.
std::vector<std::string> walkRound(const PageView& view, Rng& rng, WalkMemory& memory);

// The script without its save lines (a cheap run that only learns where the
// session ends up).
std::string withoutSaves(const std::vector<std::string>& lines);
std::string joined(const std::vector<std::string>& lines);

}  // namespace explore
