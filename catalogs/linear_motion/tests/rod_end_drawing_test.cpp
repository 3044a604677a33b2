#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/kit_state.h"
#include "fixture_page.h"
#include "fw/state.h"
#include "linear_motion/rod_end_catalog.h"
#include "linear_motion/rod_end_drawing.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

// Its own namespace: the binary compiles its test files together.
namespace rod_end_drawing_test {
namespace {

using Kind = pm::Primitive::Kind;
using linear_motion::gspherical_eye_rating;

// Ball centre at model (100, 100), scale 1: page (100, 84); a model y of
// 100 + v lies at page y 84 - v.
constexpr double kX = 100, kY = 84;
constexpr float kFemale = 1, kMale = 2;

class RodEndDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        page.setFontSize(10);
        fw::PubObj = &page;
        drawing::Ko = 1;
        linear_motion::d_spherical_eye_rating();
        linear_motion::Rod_Dim_On = -1;
    }

    void draw(float Typ, float Rot, float type, float size) {
        gspherical_eye_rating(Typ, 100, 100, Rot, static_cast<int16_t>(type), size);
    }

    // Lines between two points given relative to the ball centre (x to the
    // right, y up), either way round.
    int lines(double x1, double y1, double x2, double y2) const {
        return static_cast<int>(page_queries::linesBetween(page, kX + x1, kY - y1, kX + x2, kY - y2, 2e-3).size());
    }
    // Both a line and its mirror image about the rod axis.
    bool mirroredLine(double x1, double y1, double x2, double y2) const {
        return lines(x1, y1, x2, y2) >= 1 && lines(x1, -y1, x2, -y2) >= 1;
    }
    std::vector<pm::Primitive> circlesOf(double radius) const {
        std::vector<pm::Primitive> out;
        for (Kind kind : {Kind::Arc, Kind::Circle})
            for (const pm::Primitive& p : page_queries::drawn(page, kind))
                if (std::fabs(p.radius - radius) < 2e-3 && std::fabs(p.x1 - kX) < 2e-3 && std::fabs(p.y1 - kY) < 2e-3)
                    out.push_back(p);
        return out;
    }
    std::size_t texts() const { return page_queries::texts(page).size(); }

    svc::ScopedHeadless services;
    pm::Page page{"RodEndPage", fixture::designMainWindow};
};

// Size 8, female (D 22, D1 12.5, D2 16, L1 36, I 5) along the pin: the eye
// of radius 11, the body 12.5 wide from 1.1 R = 12.1 to L1 - I = 31 and 16
// wide from 31 to 36, the bore of radius 4 labelled 8, L1 and R dimensioned.
TEST_F(RodEndDrawing, FemaleAlongThePin) {
    draw(1.009f, 0, kFemale, 8);
    EXPECT_FALSE(circlesOf(11).empty());
    EXPECT_TRUE(mirroredLine(12.1, 6.25, 31, 6.25));
    EXPECT_TRUE(mirroredLine(31, 8, 36, 8));
    EXPECT_GE(lines(36, -8, 36, 8), 1);
    EXPECT_GE(lines(31, -8, 31, 8), 1);  // the end part outlined on its own
    ASSERT_EQ(circlesOf(4).size(), 1u);
    EXPECT_EQ(circlesOf(4)[0].kind, Kind::Circle);
    EXPECT_TRUE(page_queries::hasText(page, "8"));
    EXPECT_TRUE(page_queries::hasText(page, " 36"));
    EXPECT_TRUE(page_queries::hasText(page, "R = 11"));
    // The centre line runs 2 mm past the end and past the eye.
    EXPECT_EQ(lines(0, 0, 38, 0), 1);
    EXPECT_EQ(lines(0, 0, -13, 0), 1);
    EXPECT_TRUE(services->boxes.empty());
}

// Size 20, male (L1 78, Lo 47) in section: the stud of diameter 20 ends at
// 78; its thread root line leaves the surface at 78 - 47 - 0.3 x 20 = 25,
// reaches radius 8 at 31 and runs to 78, mirrored.
TEST_F(RodEndDrawing, MaleInSection) {
    draw(2.009f, 0, kMale, 20);
    const double neck = std::sqrt(22.5 * 22.5 - 9 * 9) + 6;  // eye face + 2t, t = B / 6
    EXPECT_TRUE(mirroredLine(neck, 10, 78, 10));
    EXPECT_GE(lines(78, 0, 78, 10), 1);
    EXPECT_TRUE(mirroredLine(25, 10, 31, 8));
    EXPECT_TRUE(mirroredLine(31, 8, 78, 8));
    // The ball (radius 17.4625) on both halves of the inner ring (width 25),
    // the ring's width dimensioned upright.
    EXPECT_GE(circlesOf(34.925 / 2).size(), 2u);
    EXPECT_TRUE(mirroredLine(10, 12.5, std::sqrt(17.4625 * 17.4625 - 12.5 * 12.5), 12.5));
    EXPECT_TRUE(page_queries::hasText(page, "M20"));
    EXPECT_TRUE(page_queries::hasText(page, " 78"));
    EXPECT_TRUE(page_queries::hasText(page, " 47"));
    EXPECT_NE(page_queries::textsJoined(page).find("２５"), std::string::npos);
    EXPECT_TRUE(services->boxes.empty());
}

// Size 8, female in section: the thread M8 17 deep with its drill point,
// the body 14 wide at the end, all dimensioned.
TEST_F(RodEndDrawing, FemaleInSection) {
    draw(2.009f, 0, kFemale, 8);
    EXPECT_TRUE(mirroredLine(31, 7, 36, 7));
    EXPECT_EQ(lines(36, 4, 19, 4), 1);
    EXPECT_EQ(lines(19, 4, 19, -4), 1);
    EXPECT_TRUE(mirroredLine(17.4, 3.2, 36, 3.2));
    EXPECT_TRUE(mirroredLine(17.4, 3.2, 17.4 - 3.2 / 1.73, 0));
    for (const char* label : {" 17", " 36", "M8"}) EXPECT_TRUE(page_queries::hasText(page, label)) << label;
    // Upright labels: the inner ring 12 wide, the body 14.
    const std::string all = page_queries::textsJoined(page);
    EXPECT_NE(all.find("１２"), std::string::npos);
    EXPECT_NE(all.find("１４"), std::string::npos);
}

// Turned, or with the dimensions switched off, the same part without a
// single text.
TEST_F(RodEndDrawing, DimensionsOnlyUnrotatedAndWhenAsked) {
    struct Case {
        float Typ, Rot;
        int16_t dimOn;
        bool dimensioned;
    };
    for (float type : {kFemale, kMale}) {
        for (const Case& c : {Case{1.009f, 0, -1, true}, Case{2.009f, 360, -1, true}, Case{1.009f, 30, -1, false},
                              Case{2.009f, 90, -1, false}, Case{2.009f, 0, 0, false}}) {
            page.cls();
            linear_motion::Rod_Dim_On = c.dimOn;
            draw(c.Typ, c.Rot, type, 8);
            EXPECT_FALSE(page.displayList().empty());
            EXPECT_EQ(texts() > 0, c.dimensioned) << type << " " << c.Typ << " " << c.Rot;
        }
    }
    // A turn of 90 puts the rod up the page: its end 38 mm above the centre.
    page.cls();
    draw(1.009f, 90, kFemale, 8);
    EXPECT_EQ(lines(0, 0, 0, 38), 1);
}

// Every catalog size draws in both types and views without a message.
TEST_F(RodEndDrawing, EverySizeDraws) {
    for (float size : {3, 4, 5, 6, 8, 10, 12, 14, 16, 20})
        for (float type : {kFemale, kMale})
            for (float Typ : {1.009f, 2.009f}) {
                page.cls();
                draw(Typ, 0, type, size);
                EXPECT_GT(page.displayList().size(), 10u) << size << " " << type << " " << Typ;
            }
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(RodEndDrawing, WhatCannotBeDrawn) {
    // Another type or view: nothing, silently.
    draw(1.009f, 0, 3, 8);
    draw(1.009f, 0, 0, 8);
    draw(3.009f, 0, kFemale, 8);
    draw(0.009f, 0, kMale, 8);
    EXPECT_TRUE(page.displayList().empty());
    EXPECT_TRUE(services->boxes.empty());
    // The catalog never loaded: a message, nothing drawn.
    linear_motion::Rod_End_NHS_T_.clear();
    draw(1.009f, 0, kFemale, 8);
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].title, "Sub gspherical_eye_rating");
    EXPECT_TRUE(page.displayList().empty());
}

TEST_F(RodEndDrawing, SizeOutsideTheListEndsTheProgram) {
    for (float size : {7.0f, 0.0f, -8.0f, std::nanf("")}) {
        services->boxes.clear();
        EXPECT_THROW(draw(1.009f, 0, kFemale, size), svc::ProgramEnded) << size;
        ASSERT_EQ(services->boxes.size(), 1u);
        EXPECT_EQ(services->boxes[0].title, "Sub gspherical_eye_rating");
    }
    services->boxes.clear();
    EXPECT_THROW(draw(2.009f, 0, kMale, 7), svc::ProgramEnded);
    EXPECT_EQ(services->boxes[0].prompt, "呼び径は 3,4,5,6,8,10,12,14,16,20 の何れかです   今は 7  です");
    EXPECT_EQ(linear_motion::rodEndRow(8), 5);
    EXPECT_EQ(linear_motion::rodEndRow(20), 10);
    EXPECT_TRUE(page.displayList().empty());
}

}  // namespace
}  // namespace rod_end_drawing_test
