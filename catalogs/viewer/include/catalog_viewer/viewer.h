#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "fw/program.h"
#include "fw/secondary_page.h"
#include "pm/page.h"

// The frame of every catalog viewer: a main window without inputs that
// shows a catalog as table pages, one after another with a display time
// between them, and prints the page shown. A viewer gives its program, title,
// catalog loaders, display routine and menu; the frame builds the window,
// runs the start-up and answers the menu.
namespace catalog_viewer {

// Title most viewers append to the caption.
inline constexpr const char* kMaterialTitle = "材料 ﾃﾞｰﾀ    ";

// Display time of one page of a paged viewer, in seconds.
extern float Disp_Sec;

struct MenuEntry {
    std::string caption;  // with its leading blanks
    std::function<void()> action;
};

struct Viewer {
    fw::Program program{};                         // the program's name (Pro_Name) and variant
    std::string title{};                           // appended to the caption after 20 blanks
    std::function<void()> loadCatalogs{};          // the catalog loaders, once at start
    std::function<void()> settings{};              // table origin and the viewer's own state
    std::function<void()> display{};               // the display routine: runs as a sequence
    std::vector<MenuEntry> menu{};                 // mnu_Form1(0..)
    std::function<void(pm::Page&)> addControls{};  // controls and handlers beyond the frame's
};

// ---- menu actions the viewers share ----
// (ﾒﾆｭ-ﾊﾞｰ): guidance mode on (-1, lblAN shown) or off (0, hidden).
using fw::toggleGuidance;
// 再表示: the display routine from the start. Chosen during a wait of a
// running display, that display is abandoned at its wait and the new one
// runs once it has unwound, so pages never run past the table nor mix.
void redisplay(const std::function<void()>& display);
// 印刷: prints the page shown, with `hidden` controls of PubObj hidden for
// the printout only. When nothing could be printed the user has been told.
void printShownPage(std::initializer_list<std::string_view> hidden = {});
// 終了.
[[noreturn]] void endViewer();

// "(ﾒﾆｭ-ﾊﾞｰ)", "        再表示", "        印刷" and the end entry.
std::vector<MenuEntry> standardMenu(std::function<void()> display, std::string endCaption = "        終了");

// The frame's controls of a viewer window: txtEsc, lblMOJIwidth, lblAN,
// lblSousa(0..9), Line0, Line1 and the menu mnu_Form1 with these captions.
// The page is maximised, white, in the page font.
void designFrame(pm::Page& page, const std::vector<MenuEntry>& menu);

// The design of a viewer's Form1: the frame's controls, the viewer's own,
// and the handlers: Load runs the start-up and the display, a menu click
// the entry's action, closing the window ends the program.
pm::Page::Design viewerDesign(Viewer viewer);

}  // namespace catalog_viewer
