#pragma once
#include <functional>
#include <string_view>

namespace pm {
class Page;
}

// The page resets of the main windows: before a new table or figure a
// window wipes its drawing and takes its result controls out of sight. The
// windows' resets (Use_Clr, Cls_Hide, Cls_All, Cls_Use_Cut, ...) differ only
// in which of the steps below they take; each is a PageReset.
namespace fw {

struct PageReset {
    // Which drawing is cleared: none, the window's own, or PubObj's.
    enum class Clear { None, Window, Current };
    // What happens to the guide labels: kept; lblSousa(0..9) hidden; or the
    // captions of lblSousa(1..9) emptied.
    enum class Guides { Kept, Hidden, Emptied };

    Clear clear = Clear::Window;
    // Pause_On := 0.
    bool releasePause = false;
    // cmdPause back to caption "Puase" on &HC0FFC0.
    bool pauseButtonReset = false;
    // cmdCalc, cmdPause hidden.
    bool hideCalc = false;
    bool hidePause = false;
    Guides guides = Guides::Kept;
    // lblUse hidden and optUse(1..50) unset and hidden; the same for lblCut
    // and optCut(1..50).
    bool adoptOptions = true;
    bool deleteOptions = false;
    // A frame hidden, and the options 1..unsetOptionsLast of a group unset
    // (left visible): a choice made afresh after the reset.
    std::string_view hiddenFrame{};
    std::string_view unsetOptions{};
    int unsetOptionsLast = 0;
    // The caption pauseButtonReset gives cmdPause.
    const char* pauseCaption = "Puase";
    // Captions of lblOOF(0..sideListLast) emptied (none when negative).
    int sideListLast = -1;
};

// Use_Clr: lblUse hidden, optUse(1..50) unset and hidden; nothing cleared.
inline constexpr PageReset kUseClr{.clear = PageReset::Clear::None};
// Cls_Hide: PubObj cleared, the pause released and its button reset,
// cmdCalc and cmdPause hidden, lblSousa(0..9) hidden, Use_Clr.
inline constexpr PageReset kClsHide{.clear = PageReset::Clear::Current,
                                    .releasePause = true,
                                    .pauseButtonReset = true,
                                    .hideCalc = true,
                                    .hidePause = true,
                                    .guides = PageReset::Guides::Hidden};

// Page_Clear: the steps of Cls_Hide, in the windows that name them so.
inline constexpr PageReset kPageClear = kClsHide;

// Cls_OOF: Cls_Hide with the side list lblOOF(0..120) emptied, the pause
// button captioned "中止" and the guide captions emptied instead of hidden.
inline constexpr PageReset kClsOOF{.clear = PageReset::Clear::Current,
                                   .releasePause = true,
                                   .pauseButtonReset = true,
                                   .hideCalc = true,
                                   .hidePause = true,
                                   .guides = PageReset::Guides::Emptied,
                                   .pauseCaption = "中止",
                                   .sideListLast = 120};

// Cls_Clr: PubObj cleared, the pause released and its button reset to
// "Puase", cmdCalc and cmdPause hidden, the guide captions lblSousa(1..9)
// emptied (the labels stay as they are), Use_Clr.
inline constexpr PageReset kClsClr{.clear = PageReset::Clear::Current,
                                   .releasePause = true,
                                   .pauseButtonReset = true,
                                   .hideCalc = true,
                                   .hidePause = true,
                                   .guides = PageReset::Guides::Emptied};

// Cls_ZAI: PubObj cleared, the graph frame fraHari hidden, the family
// choice optZAI(1..9) unset, Use_Clr.
inline constexpr PageReset kClsZai{
    .clear = PageReset::Clear::Current, .hiddenFrame = "fraHari", .unsetOptions = "optZAI", .unsetOptionsLast = 9};

// Cls_Use: the window's own drawing cleared, Use_Clr.
inline constexpr PageReset kClsUse{.clear = PageReset::Clear::Window};

// Cls_Use_Pub: PubObj cleared (whatever page it holds), then the window's
// lblUse hidden and optUse(1..50) unset and hidden; nothing else changes.
// The one reset the spring, pin and linkage main windows run before a new
// result page.
inline constexpr PageReset kClsUsePub{.clear = PageReset::Clear::Current};

// Takes the steps of `reset` on `window` (its controls; a control it lacks
// is skipped). A null window: only Pause_On and PubObj's drawing.
void resetPage(pm::Page* window, const PageReset& reset);

void Use_Clr(pm::Page& window);
void Cls_Hide(pm::Page& window);
void Page_Clear(pm::Page& window);
// Cls_Use on the main window MainForm, whatever page PubObj holds.
void Cls_Use();
void Cls_Use_Pub(pm::Page& window);
void Cls_OOF(pm::Page& window);
void Cls_Clr(pm::Page& window);
// Cls_Clr, then the window's hook Cls_Set (its drawing defaults; may be
// empty).
void Cls_Clr_Set(pm::Page& window, const std::function<void()>& clsSet);

}  // namespace fw
