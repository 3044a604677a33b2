#pragma once

namespace drawing {

// Rectangle W wide (along angle A) and H high (across it). Units digit of
// |Typ|: the model point (X, Y) is 1 corner 1, 2 the middle of side 4-1, 3
// the centre; corners run 1, 2 = 1 + W along, 3 = 2 + H across, 4. Tens
// digit: 0 the outline, with corners rounded by R; 1 filled; 4 to 9 filled
// with black edges (4 all, 5 side 4-1, 6 side 1-2, 7 side 2-3, 8 side 3-4,
// 9 sides 1-2 and 3-4). A negative Typ adds centre lines reaching 1 page mm
// past the sides. Another anchor, or tens digit 2 or 3, shows a message and
// ends the program.
void Gs(float Typ, float X, float Y, float A, float W, float H, float R);

}  // namespace drawing
