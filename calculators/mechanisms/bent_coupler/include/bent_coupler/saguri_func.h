#pragma once

// The target the bent-coupler window hands to its root finders: x itself.
// No operation of the window searches a root; the target stays with it.
namespace bent_coupler {

inline double SAGURI_Func(double x) { return x; }

}  // namespace bent_coupler
