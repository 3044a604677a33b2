#pragma once
#include <string_view>

#include "pm/page.h"

// What a user does to a page, delivered the same way from the Qt front end
// and from a replay script: the model, not the widget toolkit, decides what
// each action means.
namespace pm::user {

// Actions on a control the user cannot reach (hidden, in a hidden frame,
// disabled, or of a kind that takes no such action) do nothing, as on screen.

// A click into a text box followed by one KeyPress per character; a handler
// may drop or change each key. Backspace (8) removes the last character.
void type(Control& box, std::string_view text);
// One key into a control that can hold the focus (Enter 13, Backspace 8, or
// a character); the focus moves to it first. Enter or the space bar on a
// button, and the space bar on an option or a check box, click it instead.
void key(Control& c, int code);
// Moves the focus to a focusable control, then clicks it: a button runs its
// Click, an option is set, a check box toggles; menu entries, labels and
// frames run Click only.
void click(Control& c);
// Scroll bar: to a value, or by steps (small or large, up or down).
void scrollTo(Control& bar, int value);
void scrollBy(Control& bar, bool large, int direction);
// Closes a page's window: its Close handler, or unload when it has none.
// A page that is not loaded has no window: nothing happens.
void close(Page& page);
// Tab: focus to the next focusable control by tab index.
void tab(Page& page);

}  // namespace pm::user
