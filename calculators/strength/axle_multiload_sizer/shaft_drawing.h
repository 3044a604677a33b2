#pragma once
#include <array>

#include "fw/table.h"

// The shaft on its two supports as both windows draw it: 60 mm long from
// model point (x0, y), the supports, the lengths below it and the loads of
// a list (rows 1..count laid out as E_) on it.
namespace axle_multiload_sizer {

inline constexpr float kDrawnLength = 60;

// Page x of a place along the shaft (mm from its left end).
float drawnX(float x0, float place);

// `largest`: the magnitude of each load kind 1..3 drawn full size (0: the
// list's own largest).
void drawShaft(float x0, float y, const fw::Table2<float>& loads, int count, std::array<float, 4> largest = {});

}  // namespace axle_multiload_sizer
