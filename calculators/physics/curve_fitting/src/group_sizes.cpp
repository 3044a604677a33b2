#include <vector>

#include "curve_fitting/engine.h"

namespace curve_fitting {
namespace {

// M points shared among G groups in order: floor(M / G) each, the first
// M mod G groups one more.
void share(std::vector<int>& sizes, int M, int G) {
    for (int g = 0; g < G; ++g) sizes.push_back(M / G + (g < M % G ? 1 : 0));
}

}  // namespace

std::vector<int> fitGroupSizes(int N, int order, int TYP_Fix) {
    std::vector<int> sizes;
    if (order < 1) return sizes;
    switch (TYP_Fix) {
        case 1:
            sizes.push_back(1);
            share(sizes, N - 1, order);
            break;
        case 2:
            share(sizes, N - 1, order);
            sizes.push_back(1);
            break;
        default:
            // Both ends alone; order 1 has no groups between them.
            sizes.push_back(1);
            if (order >= 2) share(sizes, N - 2, order - 1);
            sizes.push_back(1);
            break;
    }
    return sizes;
}

LogGroups logGroupSizes(int N, int TYP_L, int Mode) {
    const LogGroups halves{(N + 1) / 2, N / 2};
    if (TYP_L == 2 || Mode == 0) return halves;
    if (Mode == 1) return {1, N - 1};
    return {N - 1, 1};
}

}  // namespace curve_fitting
