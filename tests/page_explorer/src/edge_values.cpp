/*
 * Makes the random choices and invented texts of a session from one 64-bit state. Each draw steps
 * that state, so a result depends on how many draws came before it: a seed repeats its session
 * only while the number and order of calls stay the same. The text pickers keep no state of their
 * own and draw from the caller's generator.
 */
#include "page_explorer/edge_values.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace explore {

std::uint64_t Rng::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// For n of 0 or 1 nothing is drawn, so the state does not move.
std::size_t Rng::below(std::size_t n) { return n <= 1 ? 0 : static_cast<std::size_t>(next() % n); }

// The top 53 bits times 2^-53 give a value from 0 up to but not including 1, so p = 0 never passes
// and p = 1 always does.
bool Rng::chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }

std::uint64_t runSeed(const std::string& program, std::uint64_t seed) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : program) h = (h ^ c) * 1099511628211ull;
    Rng mix(h ^ (seed * 0x9E3779B97F4A7C15ull));
    return mix.next();
}

namespace {

const std::vector<std::string> kEdges = {
    // eight digits, whole and with decimals
    "99999999", "12345678", "-99999999", "-12345678", "9999.9999", "1234.5678", "0.1234567", "-0.1234567",
    "99999.999",
    // E notation, large and small, both signs
    "1E+08", "1E+10", "1E+20", "3.4E+38", "9.999999E+30", "-1E+20", "1E-05", "1E-10", "1E-20", "1.5E-38",
    "-1E-10", "1e9", "2.5e-7",
    // the smallest nonzero values a box may take, zero, negative
    "0.0000001", "0.000001", "0.001", "1E-45", "0", "-0", "-1", "-0.001", "-100",
};

const std::vector<std::string> kOrdinary = {"1", "2", "3", "5", "10", "12", "25", "50", "100", "360", "1000",
                                            "0.5", "1.5", "45", "200", "3000", "7"};

}  // namespace

std::string edgeNumber(Rng& rng) { return rng.chance(0.8) ? rng.pick(kEdges) : rng.pick(kOrdinary); }

std::string nearNumber(Rng& rng, const std::string& previous) {
    char* end = nullptr;
    const double v = std::strtod(previous.c_str(), &end);
    // Empty text needs its own test: strtod leaves end on the terminator there, which would pass
    // for a fully read 0.
    if (previous.empty() || (end && *end) || !std::isfinite(v)) return edgeNumber(rng);
    static const double kSteps[] = {0.5, 1e-3, 1e-6, 1, 100, 1e6};
    const double step = kSteps[rng.below(std::size(kSteps))] * (std::abs(v) > 1 ? std::abs(v) * 1e-7 + 1 : 1);
    char buf[64];
    // With previous "100" and 0.5 drawn, step is 0.5 * 1.00001 and the text is "100.500005".
    std::snprintf(buf, sizeof buf, "%.9g", v + step);
    return buf;
}

std::string longText(Rng& rng) {
    static const std::vector<std::string> kTexts = {
        "回転速度 の 長い 見出し (rpm) ABCDEFGH", "ﾄﾙｸ と 荷重 と 長さ の とても長い名前",
        "WWWWWWWWWWWWWWWWWWWWWWWW", "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghij",
        "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉ", "Ｘ方向の全角文字ばかりの見出しです"};
    return rng.pick(kTexts);
}

}  // namespace explore
