#pragma once

// Small steps the window's handlers share.
namespace brace_rotation_stiffness {

// The value typed in input row i.
float rowValue(int i);
// Row i not a positive number: its message, focus back to it; true.
bool refuseRow(int i, float v);

// Shows or hides a control of Form1 (missing ones are skipped).
void show(const char* name, bool visible, int index = -1);
// Unsets an option button, and shows or hides it unless told to keep it.
void setOption(const char* name, int index, bool visible, bool keepVisibility);
// The size boxes and their captions emptied and hidden.
void clearSizeBoxes();
void focusEsc();

// The tie length in metres; 0 (none typed) shows "ねじり材長さ が 入力されて
// いない" under the title.
float tieLength(const char* title);
// The 51st member is refused with its message: true.
bool membersFull();

}  // namespace brace_rotation_stiffness

namespace brace_rotation_stiffness {

// The kind whose dimensions the size boxes take (8 flat bar, 9 rectangular
// pipe), 0 when none.
extern int Given_Kind;
// optZa(8) and optZa(9): the size boxes of the kind.
void givenSection(int k);

}  // namespace brace_rotation_stiffness

namespace brace_rotation_stiffness {

// The two positions of one arm about the tie member's axis (xo, yo): at
// rest (black) and twisted 10 degrees (red).
void drawArms(float xo, float yo);

}  // namespace brace_rotation_stiffness
