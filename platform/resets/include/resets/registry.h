#pragma once
#include <string>
#include <vector>

// One registry of the resets of program-wide state, so a test run can bring
// every module back to the state of a program that has not started (the
// test main runs it before every test).
//
// A module enters its reset from the source file that owns the state, with a
// namespace-scope Entry: that file is linked whenever the state exists, so
// the entry cannot be dropped by the linker while the state is there. A
// module whose state spans several files enters the same reset (same name,
// same function) from each of them; it is kept once.
namespace resets {

// Where a reset belongs. A run resets the layers from the top down (the
// front end, then a program's own state, ... the page objects last), so no
// reset meets state of a higher layer that still refers to what it clears.
// Within a layer the resets run by name; they must not depend on each other.
enum class Layer : int {
    Pages = 0,  // platform/page: the page objects
    Services,   // platform/services: the installed services
    Framework,  // framework/
    Kit,        // drawing/, graphs/
    Catalogs,   // catalogs/
    Modules,    // calculator modules shared by several programs
    Programs,   // a program's own state
    FrontEnd,   // platform/qt
};

using ResetFunction = void (*)();

class Registry {
public:
    // Enters a reset. The same name entered again with the same function
    // and layer is kept once; anything else under a known name is a
    // programming error and throws std::logic_error (never one kept and the
    // other silently dropped).
    void add(const std::string& name, Layer layer, ResetFunction reset);
    // Runs every entered reset, in the order described above.
    void runAll() const;
    // The names of the entered resets, in the order runAll runs them.
    std::vector<std::string> names() const;

private:
    struct Registered {
        std::string name;
        Layer layer;
        ResetFunction reset;
    };
    std::vector<Registered> entries_;  // kept in run order
};

// The registry of the running program.
Registry& registry();

// Enters a reset into registry() while the program's static objects are
// constructed. Written through RESETS_ENTRY below.
struct Entry {
    Entry(const char* name, Layer layer, ResetFunction reset) { registry().add(name, layer, reset); }
};

// registry().runAll().
void runAll();

}  // namespace resets

// A namespace-scope Entry with a name of its own in the unit:
//   RESETS_ENTRY("pins", resets::Layer::Modules, &resetPins);
// Several sources compiled as one unit (a unity build) each enter theirs
// without a clash.
#define RESETS_ENTRY_NAME_(counter) resetsEntry_##counter
#define RESETS_ENTRY_NAME(counter) RESETS_ENTRY_NAME_(counter)
#define RESETS_ENTRY(name, layer, reset) \
    const ::resets::Entry RESETS_ENTRY_NAME(__COUNTER__) { name, layer, reset }
