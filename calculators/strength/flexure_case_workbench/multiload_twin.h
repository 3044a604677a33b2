#pragma once

// What sets the two multi-load windows apart: Form4, a cantilever clamped
// at its left end, and Form5, a beam on two supports with overhangs. One
// window design serves both; every difference is a field here.
namespace flexure_case_workbench {

struct MultiLoadTwin {
    const char* form;  // "Form4" / "Form5": caption word and message titles
    bool cantilever;
    int rows;  // input rows txtInp(1..rows)
    // Rows of the geometry, section and modulus (0: the window has none).
    int rowU12, rowU24, rowU45, rowIx, rowZx, rowYM;
    int presets;  // test-load presets optTest(1..presets)
    // Base levels of the three diagrams (Yoo) and their scales.
    float deflectionYoo, momentStep, slopeStep;
    float deflectionScale, momentScale;  // sy numerators: 6 / 0.8 * 7, 6 / 7
    float fraTypLeft, fraTypTop, fraInpLeft, fraInpTop;
    float titleX, titleY;  // the table title (Form5's clear of the tables below it at 54.6)
    int xDecimals;         // decimals of the X column of the point table
    const char* momentHead;
    // Every Enter in an input row forgets an adopted catalog section.
    bool enterForgetsSection;
    // The note under the point table: which side of a jump (a point load,
    // a support) its shear is, as the solver lists it.
    const char* shearSide[2];
};

// clang-format off
inline constexpr MultiLoadTwin kForm4Twin{
    .form = "Form4", .cantilever = true, .rows = 4,
    .rowU12 = 0, .rowU24 = 0, .rowU45 = 1, .rowIx = 2, .rowZx = 3, .rowYM = 4,
    .presets = 6,
    .deflectionYoo = 75, .momentStep = 35, .slopeStep = 20,
    .deflectionScale = 6, .momentScale = 6,
    .fraTypLeft = 114.83f, .fraTypTop = 9.56f, .fraInpLeft = 114.8f, .fraInpTop = 29.6f,
    .titleX = 26, .titleY = 48, .xDecimals = 0, .momentHead = "ﾓ-ﾒﾝﾄ",
    .enterForgetsSection = false,
    .shearSide = {"集中荷重 の 位置 の せん断力 F は", "固定端 側 (左側) の値 です"},
};
inline constexpr MultiLoadTwin kForm5Twin{
    .form = "Form5", .cantilever = false, .rows = 6,
    .rowU12 = 1, .rowU24 = 2, .rowU45 = 3, .rowIx = 4, .rowZx = 5, .rowYM = 6,
    .presets = 8,
    .deflectionYoo = 70, .momentStep = 32, .slopeStep = 20,
    .deflectionScale = 0.8f * 7, .momentScale = 7,
    .fraTypLeft = 113, .fraTypTop = 7.41f, .fraInpLeft = 113, .fraInpTop = 25.3f,
    .titleX = 22, .titleY = 51.5f, .xDecimals = 1, .momentHead = " ﾓ-ﾒﾝﾄ",
    .enterForgetsSection = true,
    .shearSide = {"集中荷重･支点 の 位置 の せん断力 F は", "右支点 までは 右側, 右支点 からは 左側 の値 です"},
};
// clang-format on

}  // namespace flexure_case_workbench
