#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "section_selection/family_check_window.h"
#include "section_selection/load_editor.h"

namespace pm {
class Control;
}

// What the beam-check window's source files share.
namespace section_selection::family_window {

inline constexpr int kOptionRows = 50;
inline constexpr int kMaterials = 15;
inline constexpr float kResultY = 70;
inline constexpr float kRedStress = 140;
inline constexpr float kRedDeflectionDivisor = 300;

// The window being run and its design.
pm::Page& form();
const FamilyCheckDesign& design();
const LoadEditor& editor();

// Shows or hides control `name` (index; -1 a single control).
void show(std::string_view name, int index, bool visible);
void focus(std::string_view name, int index = -1);
float boxValue(std::string_view name, int index = -1);
bool boxEmpty(std::string_view name, int index = -1);
// The window checks a beam on two supports (else a cantilever).
bool twoSupports();
// A length row's value the beam cannot have: not a number, negative, or a
// zero span (two supports) or length (cantilever).
bool refusedLength(int i, float v);
void setMark(std::string_view name, int first, int last, int value);

// A specified-section box: its controls, the slot of its default, the
// range taken without asking.
struct SpecifiedBox {
    std::string_view box, caption;
    int index;  // -1: a single control
    int slot;   // Inp_E_Def
    float low, high;
};
const SpecifiedBox* specifiedBox(std::string_view name, int index);
// The value boxes of material option 12..15, in order.
std::vector<const SpecifiedBox*> boxesOf(int option);
// The first value box of the option holding no positive value.
const SpecifiedBox* firstMissingBox(int option);
// The boxes read into a specified section; none (with its message) when a
// pipe's wall is too thick.
std::optional<SpecifiedSection> sectionFromBoxes(int option);
// Refuses a pipe whose wall is half its diameter or more (message, focus on
// the wall box); true when refused.
bool refusePipeWall();

// Steps of the window.
void gMidasi();
void List_Load();
// The window drawn again after a turn of the load pages: the loads, and the
// result list when one is shown.
void redrawPage();
void Input_Load();
void Sousa(const std::string& key);
void lengthEnter(int i);
void specifiedEnter(std::string_view name, int index);
void specifiedGotFocus(std::string_view name, int index);
void specifiedLostFocus(std::string_view name, int index);
void addLoad();
void showDrawing();

}  // namespace section_selection::family_window
