#pragma once
#include <string>
#include <string_view>

// The names of the controls the shared code builds or looks up by name. A
// lookup of a name the page lacks finds nothing and the routine skips the
// control, so a misspelt string would fail silently; a misspelt constant
// does not compile. Names only one program uses stay strings in it.
namespace fw {

// A control name fixed at compile time. It passes wherever the page takes
// a name (std::string or std::string_view) and compares with a name read
// back from a control, but is never made from text at run time.
class ControlName {
public:
    consteval explicit ControlName(const char* text) : text_(text) {}

    constexpr operator std::string_view() const { return text_; }
    operator std::string() const { return text_; }
    constexpr const char* c_str() const { return text_; }

    friend constexpr bool operator==(ControlName a, std::string_view b) { return std::string_view(a) == b; }

private:
    const char* text_;
};

namespace names {

// ---- a calculator's main window ----
// Input rows: caption box, value box and unit box of row i.
inline constexpr ControlName txmInp{"txmInp"};
inline constexpr ControlName txtInp{"txtInp"};
inline constexpr ControlName txdInp{"txdInp"};
// The second input group, its frame, and the point pairs sorted by X.
inline constexpr ControlName txmInp_E{"txmInp_E"};
inline constexpr ControlName txtInp_E{"txtInp_E"};
inline constexpr ControlName fraInp_E{"fraInp_E"};
inline constexpr ControlName txtINPx{"txtINPx"};
inline constexpr ControlName txtINPy{"txtINPy"};
// The controls every laid-out page gets (addFrameworkControls).
inline constexpr ControlName lblSousa{"lblSousa"};
inline constexpr ControlName lblAN{"lblAN"};
inline constexpr ControlName lblSetFocus{"lblSetFocus"};
inline constexpr ControlName lblMOJIwidth{"lblMOJIwidth"};
inline constexpr ControlName txtEsc{"txtEsc"};
inline constexpr ControlName Line0{"Line0"};
inline constexpr ControlName Line1{"Line1"};
// Reference box, commands, adopt/delete options and result labels.
inline constexpr ControlName fraRef{"fraRef"};
inline constexpr ControlName lblRef{"lblRef"};
inline constexpr ControlName cmdCalc{"cmdCalc"};
inline constexpr ControlName cmdDraw{"cmdDraw"};
inline constexpr ControlName cmdAdd{"cmdAdd"};
inline constexpr ControlName lblUse{"lblUse"};
inline constexpr ControlName optUse{"optUse"};
inline constexpr ControlName lblCut{"lblCut"};
inline constexpr ControlName optCut{"optCut"};
inline constexpr ControlName lblRem{"lblRem"};
inline constexpr ControlName lblRes{"lblRes"};
// The developer label grid.
inline constexpr ControlName lblOOF{"lblOOF"};
inline constexpr ControlName Timer1{"Timer1"};
inline constexpr ControlName mnuMenu{"mnuMenu"};

// ---- long sequences ----
// Pause button and running label.
inline constexpr ControlName cmdPause{"cmdPause"};
inline constexpr ControlName lblPause{"lblPause"};
// Display-time frame, its options and unit label, and the display-time bar.
inline constexpr ControlName fraWait{"fraWait"};
inline constexpr ControlName optWait{"optWait"};
inline constexpr ControlName lblWait{"lblWait"};
inline constexpr ControlName lblT_Wait{"lblT_Wait"};

// ---- second pages ----
inline constexpr ControlName lblForm2{"lblForm2"};
inline constexpr ControlName mnu_Form2{"mnu_Form2"};
inline constexpr ControlName lblGamenSize{"lblGamenSize"};
inline constexpr ControlName mnu_Form_Read_Me{"mnu_Form_Read_Me"};
// Graph pages: menu and the read-out check label.
inline constexpr ControlName mnu_graph_frm{"mnu_graph_frm"};
inline constexpr ControlName lblCheck{"lblCheck"};

// ---- catalog viewers and the drawing kit ----
inline constexpr ControlName mnu_Form1{"mnu_Form1"};
// The label the page-turn marks shape as the place to click.
inline constexpr ControlName lblChange{"lblChange"};

}  // namespace names
}  // namespace fw
