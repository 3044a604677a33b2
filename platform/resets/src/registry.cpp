#include "resets/registry.h"

#include <algorithm>
#include <stdexcept>

namespace resets {

void Registry::add(const std::string& name, Layer layer, ResetFunction reset) {
    if (!reset) throw std::logic_error("reset '" + name + "' has no function");
    for (const Registered& e : entries_) {
        if (e.name != name) continue;
        if (e.reset == reset && e.layer == layer) return;
        throw std::logic_error("two different resets are named '" + name + "'");
    }
    // Top layer first, then by name.
    auto runsBefore = [](const Registered& a, const Registered& b) {
        if (a.layer != b.layer) return a.layer > b.layer;
        return a.name < b.name;
    };
    Registered entry{name, layer, reset};
    entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), entry, runsBefore), entry);
}

void Registry::runAll() const {
    // A copy: a reset that enters another one does not disturb the round.
    const std::vector<Registered> entries = entries_;
    for (const Registered& e : entries) e.reset();
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (const Registered& e : entries_) out.push_back(e.name);
    return out;
}

Registry& registry() {
    // Built on first use: entries arrive from static objects of many files,
    // constructed in no fixed order.
    static Registry r;
    return r;
}

void runAll() { registry().runAll(); }

}  // namespace resets
