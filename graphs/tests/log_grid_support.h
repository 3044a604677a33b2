#pragma once
#include <cmath>
#include <vector>

#include "fw/rounding.h"
#include "graph_test_support.h"

// Reading a logarithmic grid back from the display list.
class LogGridTest : public GraphTest {
protected:
    struct GridLine {
        float v;  // the value it stands for, to two significant digits
        int width;
    };

    // Horizontal grid lines of a logarithmic Y axis, bottom up.
    std::vector<GridLine> yGrid(double left) const {
        std::vector<GridLine> out;
        for (const auto& l : gridLines(false)) {
            if (std::fabs(l.x1 - left) > 1e-9) continue;
            const double v = std::pow(10.0, (l.y1 - graphs::Gy0) / graphs::GkLy + graphs::GLy0);
            out.push_back({fw::Pround_Sig(v, 2), l.width});
        }
        return out;
    }

    // Vertical grid lines of a logarithmic X axis (from Gy0 up to Gy1).
    std::vector<GridLine> xGrid() const {
        std::vector<GridLine> out;
        for (const auto& l : gridLines(true)) {
            if (l.y1 != graphs::Gy0 || l.y2 != graphs::Gy1) continue;
            const double v = std::pow(10.0, (l.x1 - graphs::Gx0) / graphs::GkLx + graphs::GLx0);
            out.push_back({fw::Pround_Sig(v, 2), l.width});
        }
        return out;
    }

    static std::vector<float> values(const std::vector<GridLine>& g) {
        std::vector<float> out;
        for (const auto& l : g) out.push_back(l.v);
        return out;
    }
    static std::vector<float> valuesOfWidth(const std::vector<GridLine>& g, int width) {
        std::vector<float> out;
        for (const auto& l : g)
            if (l.width == width) out.push_back(l.v);
        return out;
    }

    // Mantissas times the decades 10^k0 .. 10^k1, then `last`.
    static std::vector<float> decades(const std::vector<double>& mantissas, int k0, int k1, double last) {
        std::vector<float> out;
        for (int k = k0; k <= k1; ++k)
            for (double m : mantissas) out.push_back(fw::Pround_Sig(m * std::pow(10.0, k), 2));
        out.push_back(static_cast<float>(last));
        return out;
    }
};
