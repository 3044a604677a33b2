// The result page of a load calculation: travel distances, inertia forces
// and speed beside the figures, and the load table of the four blocks.
#include <algorithm>
#include <string>
#include <string_view>

#include "fw/column_fit.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "rail_carriage_sizer.h"
#include "svc/services.h"

namespace rail_carriage_sizer {

namespace {

constexpr float kTableX = 85, kTableY = 85;
constexpr float kTitleWidth = 24, kValueWidth = 8, kFontSize = 10;

// Characters a value column of the load table needs: 8, more for the long
// loads of heavy masses (E notation, a minus sign).
float valueColumnWidth(int last) {
    int width = static_cast<int>(kValueWidth);
    const fw::ColumnLook look{.decimals = 0, .fontSize = kFontSize};
    for (int c = 1; c <= last; ++c) {
        const std::string_view head = fw::Head_Txt(1, c);
        width = std::max<int>(width, fw::fittedColumnWidth(c, 1, fw::Ri_MAX, look, {&head, 1}));
    }
    return static_cast<float>(width);
}

// The table's left edge: where it is designed, further left where wide
// value columns would carry it across the frame line.
float tableLeft(int last, float valueWidth) {
    const float M = fw::table_print::charWidth(kFontSize);
    const float width = 2 + M * kTitleWidth + 4 + M * valueWidth * static_cast<float>(last) + 2;
    return std::min(kTableX, static_cast<float>(fw::kFrameLineX) - 1 - width);
}

// Rows a rule stands above, by travel.
constexpr int kRulesHorizontal[] = {2, 4, 6, 8, 10, 11, 15};
constexpr int kRulesVertical[] = {4, 7, 10, 13, 16, 19};

void writeFigures(const LoadResult& r) {
    const float x = 156, Cz = 3;
    const double size = -10;
    auto S = [](float v) { return fw::NumTextSigned(v); };
    fw::Moji_XY(Cz, x, 11, size, "加速距離 (mm) =" + S(fw::Pround(r.L_Acc, 1)));
    fw::Moji_XY(Cz, x, 16, size, "等速距離 (mm) =" + S(fw::Pround(r.L_Con, 1)));
    fw::Moji_XY(Cz, x, 21, size, "減速距離 (mm) =" + S(fw::Pround(r.L_Dec, 1)));
    fw::Moji_XY(Cz, x, 28, size, "加速荷重 (N) =" + S(fw::Pround_Sig(r.F_Acc, 3)));
    fw::Moji_XY(Cz, x, 33, size, "減速荷重 (N) = " + S(fw::Pround_Sig(r.F_Dec, 3)));
    fw::Moji_XY(Cz, x, 40, size, "等速運転時 速度");
    fw::Moji_XY(Cz, x, 45, size, fw::trimSpaces(S(fw::Pround_Sig(r.V_Max, 3))) + " (mm/sec)");
    fw::Moji_XY(Cz, x, 81, size, "荷重 単位  N");
}

}  // namespace

void Print_R() {
    if (fw::Ri_MAX == 0) {
        svc::services().msgBox("プリントする結果がありません", svc::kExclamation, "Private Sub Print_R");
        return;
    }
    Draw_Guide_Figs();
    writeFigures(state.result);

    for (int c = 0; c <= 4; ++c) fw::Head_Txt(2, c) = "";
    fw::Col_Keta(0) = -1;
    fw::Col_Width(0) = 26;
    fw::Head_Txt(1, 0) = ".         ガイド No. -->";
    for (int c = 1; c <= 4; ++c) {
        fw::Col_Keta(c) = 0;
        fw::Col_Width(c) = 6;
        fw::Head_Txt(1, c) = " No." + fw::NumText(c);
    }
    const bool horizontal = state.result.travel == Travel::Horizontal;
    auto rule = [](int row) {
        if (row <= fw::Ri_MAX) fw::Row_Space(row) = 0.5f;
    };
    if (horizontal)
        for (int row : kRulesHorizontal) rule(row);
    else
        for (int row : kRulesVertical) rule(row);
    fw::Row_Color(fw::Ri_MAX) = 1;
    const int last = fw::nInp_M;
    for (int r = 1; r <= fw::Ri_MAX; ++r) {
        fw::O_Txt(r, 0) = fw::R_Txt(r, 0);
        for (int c = 0; c <= last; ++c) fw::O_(r, c) = fw::R_(r, c);
    }
    const float valueWidth = valueColumnWidth(last);
    fw::PrintiL_V(tableLeft(last, valueWidth), kTableY, kFontSize, 4.8f, 1, -1, fw::Ri_MAX, last, kTitleWidth,
                  valueWidth);
    fw::Row_Flag_Clr();
}

void drawCheckDisplay(const LoadInputs& in, const LoadResult& r) {
    fw::PubObj = &Form1;
    for (const CheckLine& line : checkLines(in, r)) fw::Moji_XY(line.red ? 1 : 0, line.x, line.y, 10, line.text);
}

}  // namespace rail_carriage_sizer
