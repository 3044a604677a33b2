#pragma once
#include <string>

// What the lever routines share: eyes, the hub check, and the construction
// drawn for a negative line code.
namespace lever_drawings {

struct Eye {
    float x = 0, y = 0, r = 0;
};

// An eye radius of 0 or less means half the hub radius.
float eyeRadius(float R, float Ro);

// The eye at the end of an arm of length L in direction A from the hub.
Eye eyeAt(float Xo, float Yo, float A, float L, float R);

// A hub radius of 0 or less: the message "Ro =" with the value under the
// routine's title, and true (the routine draws nothing).
bool hubRefused(float Ro, const std::string& title);

// The construction of a boss of radius r: its hole (half the radius) and
// the centre cross turned to the arm's direction, reaching 1 past the hole.
void hole(float x, float y, float r);
void centreCross(float x, float y, double direction, float r);

}  // namespace lever_drawings
