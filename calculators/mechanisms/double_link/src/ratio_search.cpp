/*
 * Finds usable rod ratios by trial, letting construct judge each one. The coarse sweep collects
 * the passing ratios in steps of 0.05, while the fine search returns the first that passes in
 * steps of 0.0001, or nothing up to 1.4.
 */
#include "double_link/ratio_search.h"

#include "double_link/duble_kink.h"

namespace double_link {

std::vector<float> sweepRatios() {
    std::vector<float> ratios;
    for (float r = 0.8f; r <= 1.5f; r += 0.05f) ratios.push_back(r);
    return ratios;
}

std::vector<float> passingRatios(float R2, float A1, float A2, float g) {
    std::vector<float> passing;
    for (float r : sweepRatios())
        if (construct(R2, A1, A2, r, g).valid) passing.push_back(r);
    return passing;
}

std::optional<float> smallestRatio(float R2, float A1, float A2, float g) {
    for (float r = 0.8f; r <= 1.4f; r += 0.0001f)
        if (construct(R2, A1, A2, r, g).valid) return r;
    return std::nullopt;
}

}  // namespace double_link
