#pragma once

// The drawing kit's program-wide placement state. Callers describe a figure
// in model millimetres (y up, angles counter-clockwise) and the kit puts it
// on PubObj through these four values:
//   page x = (Xoo + x') / Ko,  page y = 184 - (Yoo + y') / Ko
// with (x', y') the model point turned by Aoo about the model origin. Texts
// are placed without the turn. Nothing in the kit resets them.
namespace drawing {

extern float Ko;   // model mm per page mm; 0 is read as 1 (and becomes 1)
extern float Xoo;  // offsets, model units
extern float Yoo;
extern float Aoo;  // turn of the whole model, degrees counter-clockwise
// Arcs of the current Gc call are filled bands; cleared by gPen_Reset.
extern bool Gc_Thick;

// Every global of the kit (placement, chain, leader, page marker, lever
// and dimension presets) back to its start value (tests).
void resetKit();

// The two programs that carry the older copy of the kit.
bool olderKit();

}  // namespace drawing
