#pragma once
#include <string>

#include "fw/number_text.h"

// The argument checks of the torsion functions: a refused call shows its
// message with an OK button and the function gives 0.
namespace torsion::detail {

// Not a positive number: zero, negative or NaN (the callers pass positive
// torques, stresses and lengths).
inline bool notPositive(float v) { return !(v > 0); }

// "Tor =" & Str(v): a name and its value as the number text writes it.
inline std::string named(const char* name, float v) { return std::string(name) + fw::NumTextSigned(v); }

// Shows the message; the caller then gives 0.
void refuse(const std::string& text, const std::string& title);
// The same under the program's name (messages with no title of their own).
void refuseUntitled(const std::string& text);

// Rounded to 3 significant digits; a result beyond the single range gives 0
// after a message, never an infinity.
float result(double v, const char* function);

}  // namespace torsion::detail
