#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The explorer's random choices: one generator per (program, seed), the
// same sequence on every machine (no standard distribution, whose results
// the library may change), and the texts a user could type into a box,
// drawn mostly from the edges of what a box takes.
namespace explore {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // 0 .. n-1 (0 for n <= 1).
    std::size_t below(std::size_t n);
    bool chance(double p);
    template <class T>
    const T& pick(const std::vector<T>& v) {
        return v[below(v.size())];
    }

private:
    std::uint64_t state_;
};

// The seed of one program's run: the user's seed mixed with the program's
// name, so that programs do not all take the same choices.
std::uint64_t runSeed(const std::string& program, std::uint64_t seed);

// A number as a user might type it, mostly from the edges: 8 digits, E
// notation large and small, negative, the smallest nonzero value, 0; now
// and then an ordinary value.
std::string edgeNumber(Rng& rng);

// A number next to `previous` (a narrow range's other end), or an offset
// from it: previous itself unreadable gives an edge number.
std::string nearNumber(Rng& rng, const std::string& previous);

// A long text for a box that takes words (titles, names).
std::string longText(Rng& rng);

}  // namespace explore
