#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

// Lever tests draw on a main-window page (PubObj) at scale 1 with no offset
// or turn, so model (x, y) lands on page (x, 184 - y); headless services
// record the message boxes. They compare the display list.
class LeverTest : public ::testing::Test {
protected:
    using Kind = pm::Primitive::Kind;

    void SetUp() override {
        page.load();
        fw::PubObj = &page;
        drawing::Ko = 1;
        // The pen every drawing leaves behind, also for the first one (a
        // new page writes texts in the window's own colour).
        drawing::gPen_Reset();
    }

    const std::vector<pm::Primitive>& all() const { return page.displayList(); }
    std::vector<pm::Primitive> drawn(Kind kind) const { return page_queries::drawn(page, kind); }
    void clear() { page.cls(); }

    // Lines between two model points, either way round, within tol mm.
    int linesBetween(double x1, double y1, double x2, double y2, double tol = 1e-3) const {
        return static_cast<int>(page_queries::linesBetween(page, x1, 184 - y1, x2, 184 - y2, tol).size());
    }

    // An arc or circle as drawn, in model terms: centre, radius, start and
    // sweep in degrees. The page splits an arc that passes 0 degrees in two;
    // the pieces are joined again here.
    struct Round {
        double x, y, r, from, sweep;
    };
    std::vector<Round> rounds() const {
        constexpr double kDeg = 0.017453292519943295;
        std::vector<Round> out;
        for (const auto& p : all()) {
            if (p.kind == Kind::Circle) out.push_back({p.x1, 184 - p.y1, p.radius, 0, 360});
            if (p.kind != Kind::Arc) continue;
            const double from = p.startAngle / kDeg, sweep = (p.endAngle - p.startAngle) / kDeg;
            if (!out.empty()) {
                Round& last = out.back();
                if (from == 0 && last.x == p.x1 && last.y == 184 - p.y1 && last.r == p.radius &&
                    std::fabs(last.from + last.sweep - 360) < 1e-9) {
                    last.sweep += sweep;
                    continue;
                }
            }
            out.push_back({p.x1, 184 - p.y1, p.radius, from, sweep});
        }
        return out;
    }
    // The rounds about one model centre.
    std::vector<Round> roundsAbout(double x, double y, double tol = 1e-3) const {
        std::vector<Round> out;
        for (const Round& r : rounds())
            if (std::fabs(r.x - x) < tol && std::fabs(r.y - y) < tol) out.push_back(r);
        return out;
    }

    svc::ScopedHeadless services;
    pm::Page page{"LeverPage", fixture::designMainWindow};
};

// Two drawings are the same: every primitive in the same order, in place
// within 1e-4 mm, with the same pen.
inline ::testing::AssertionResult sameDrawing(const std::vector<pm::Primitive>& a,
                                              const std::vector<pm::Primitive>& b) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << a.size() << " primitives against " << b.size();
    auto near = [](double u, double v) { return std::fabs(u - v) < 1e-4; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        const pm::Primitive &p = a[i], &q = b[i];
        const bool same = p.kind == q.kind && near(p.x1, q.x1) && near(p.y1, q.y1) && near(p.x2, q.x2) &&
                          near(p.y2, q.y2) && near(p.radius, q.radius) && near(p.startAngle, q.startAngle) &&
                          near(p.endAngle, q.endAngle) && p.colour == q.colour && p.width == q.width &&
                          p.style == q.style && p.text == q.text;
        if (!same)
            return ::testing::AssertionFailure()
                   << "primitive " << i << " differs: kind " << int(p.kind) << " at (" << p.x1 << ", " << p.y1 << ") '"
                   << p.text << "' against kind " << int(q.kind) << " at (" << q.x1 << ", " << q.y1 << ") '" << q.text
                   << "' (colours " << p.colour << ", " << q.colour << ", widths " << p.width << ", " << q.width
                   << ", ends " << p.x2 << ", " << q.x2 << ")";
    }
    return ::testing::AssertionSuccess();
}
