#pragma once
#include "fw/program.h"

// rated_torque_review: its name, as the executable is named, and its
// framework variant (caption "name        title date        author"), for
// main.cpp and start-up alike.
namespace rated_torque_review {

inline constexpr fw::Program kProgram{"rated_torque_review", fw::variantWith(fw::preset::nameFirstCaption)};

}  // namespace rated_torque_review
