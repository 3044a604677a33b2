#pragma once
#include <array>

#include "pm/page.h"

// The service factor of a roller-chain drive, chosen by the kind of drive:
// option 1 smooth, 2 with some shock, 3 with heavy shock.
namespace chain_service {

inline constexpr std::array<const char*, 3> kUseCaptions = {"平滑な伝動", "多少の衝撃を伴う伝動",
                                                            "大きな衝撃を伴う伝動"};

// 1, 1.3 or 1.5 for options 1 to 3; 0 for none chosen.
float serviceFactor(int option);

// The three lines naming example machines of each kind.
extern const std::array<const char*, 3> kUseExamples;

// The frame fralabelKuse with the labels lblKuse(0..2) of the example
// lines, at (left, top) on a window's design.
void addUseExamples(pm::Page& page, double left, double top, double width);
// Writes the example lines into the frame and shows or hides it.
void showUseExamples(pm::Page& page, bool visible);

}  // namespace chain_service
