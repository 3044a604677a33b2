#pragma once
#include "edition.h"

// The two unit systems' model globals bound for the shared implementation.
namespace beam_core {

const Model& gravityModel();  // beam_g
const Model& siModel();       // beam_si

}  // namespace beam_core
