#pragma once
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "svc/headless.h"

namespace pm {
class Control;
class Page;
}  // namespace pm

namespace svc {

// One line of a replay script. The syntax (one action per line, '#' starts a
// comment line, fields separated by blanks):
//   type PAGE CONTROL[(i)] TEXT      type TEXT (rest of the line) into a box;
//                                    {Enter} and {BS} inside TEXT are keys
//   key PAGE CONTROL[(i)] KEY        Enter, Backspace, Escape, Tab or a character code
//   click PAGE CONTROL[(i)]          button, option, check box, text box, label,
//                                    frame, menu entry
//   scroll PAGE CONTROL[(i)] to V    scroll bar to a value
//   scroll PAGE CONTROL[(i)] up|down [large]
//   close PAGE                       close the page's window
//   answer OK|Cancel [xN] [TITLE]    answer the next N boxes (with that title)
//   wait SECONDS                     let time pass (timers tick)
//   at-wait N ACTION...              do ACTION inside the N-th wait after the
//                                    previous plain action began
//   after-waits N ACTION...          from here on, do ACTION inside every N-th
//                                    wait of any plain action that runs so
//                                    long (a user who stops a run that goes
//                                    on); "after-waits off" ends it
//   save [PAGE] [NAME]               save the page (active page by default):
//                                    NAME.txt dump and NAME.png image
//   save-waits on|off                save the active page at every wait
// A page that is not open cannot be closed; an action the control's kind
// cannot take is an error; one on a hidden or disabled control does
// nothing, as on screen.
struct ReplayAction {
    int line = 0;
    std::string verb;
    std::string page;
    std::string control;
    int index = -1;
    std::string arg;
    int atWait = 0;  // 0: a plain action
    int every = 0;   // after-waits: N (0: off), its ACTION in arg
};

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Limits of a script: the length of one line, and of one wait action.
inline constexpr std::size_t kLongestScriptLine = 65536;
inline constexpr double kLongestScriptWait = 1.0e6;

std::vector<ReplayAction> parseScript(const std::string& text);

// What the front end adds to a replay: images and PDFs (headless runs write
// only the text dumps).
struct ReplayOutputs {
    // Writes the page image; false when it could not be written.
    std::function<bool(pm::Page&, const std::string& path)> savePng;
    std::function<bool(pm::Page&, const std::string& path)> printPdf;
    // Program-level lines of the dump (the current page and the like).
    std::function<std::string()> programDump;
};

// Runs a program under a script on headless services: start() loads the
// main page, then each action is performed where the user would act.
// Writes into outDir; returns 0 when the script ran (or the program ended),
// 2 with a message on stderr when the script could not be followed.
class ReplayRunner {
public:
    ReplayRunner(HeadlessServices& services, std::vector<ReplayAction> actions, std::string outDir,
                 ReplayOutputs outputs = {});
    int run(const std::function<void()>& start);
    // Full dump of a page with the program lines and the boxes shown so far.
    std::string fullDump(pm::Page& page);
    const std::vector<std::string>& written() const { return written_; }

private:
    void perform(const ReplayAction& a);
    void atWait(long);
    void save(pm::Page& page, const std::string& name);
    static void writeText(const std::string& path, const std::string& text);
    pm::Page& page(const ReplayAction& a);
    pm::Control& control(const ReplayAction& a);

    HeadlessServices& svc_;
    std::vector<ReplayAction> actions_;
    std::size_t next_ = 0;
    std::string out_;
    ReplayOutputs outputs_;
    long waitBase_ = 0;
    bool saveWaits_ = false;
    // The standing action of after-waits, and how many waits it lets pass.
    int everyWaits_ = 0;
    ReplayAction everyAction_;
    bool inEvery_ = false;
    int saves_ = 0, prints_ = 0;
    struct Pending {
        int answer;
        int count;
        std::string title;
    };
    std::vector<Pending> pending_;
    std::vector<std::string> written_;
};

}  // namespace svc
