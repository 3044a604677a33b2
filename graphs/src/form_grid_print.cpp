/*
 * Prints the page with a header written onto it, hiding beforehand the controls that do not belong
 * on paper. kReadOutRow and kFrameLines list those controls, and the restore step shows them again
 * after a normal run and after an exception alike.
 */
#include "form_grid_print.h"

#include <string>

#include "fw/control_names.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "pm/page.h"
#include "svc/services.h"

namespace graphs::detail {
namespace {

constexpr float kPreviewSeconds = 5;

struct Shown {
    fw::ControlName name;
    int index;
};
constexpr Shown kReadOutRow[] = {{fw::names::lblCheck, -1},
                                 {fw::names::txmInp, 1},
                                 {fw::names::txmInp, 2},
                                 {fw::names::txtInp, 1},
                                 {fw::names::txtInp, 2}};
constexpr Shown kFrameLines[] = {{fw::names::Line0, -1}, {fw::names::Line1, -1}};

template <std::size_t N>
void setShown(pm::Page& page, const Shown (&controls)[N], bool shown) {
    for (const Shown& s : controls)
        if (pm::Control* c = page.find(s.name, s.index)) c->setVisible(shown);
}

void writeHeader() {
    svc::Services& sv = svc::services();
    // The text is cut by position: in yyyy/mm/dd the two-digit year starts at 2, the month at 5
    // and the day at 8, which skips the slashes.
    const std::string date = sv.now().dateText();  // yyyy/mm/dd
    fw::Moji_XY(0, 1, 9, 8, date.substr(2, 2));
    fw::Moji_XY(0, 1, 12, 8, date.substr(5, 2));
    fw::Moji_XY(0, 1, 15, 8, date.substr(8, 2));
    fw::Moji_XY(3, 13, 3, 10, "File Name : " + fw::Pro_Name);
    fw::Moji_XY(0, 170, 3, 8, sv.now().text().substr(0, 19));
}

}  // namespace

bool printFormGrid(pm::Page& page) {
    pm::Control* xBox = page.find(fw::names::txtInp, 1);
    // Decided once, before anything is hidden, so restore brings back the row only if this call
    // hid it. Without an X box the row is left alone.
    const bool readOutHidden = xBox && xBox->text().empty();
    if (readOutHidden) setShown(page, kReadOutRow, false);
    setShown(page, kFrameLines, false);
    auto restore = [&] {
        if (!page.loaded()) return;  // closed during the preview
        if (readOutHidden) setShown(page, kReadOutRow, true);
        setShown(page, kFrameLines, true);
    };
    // Stays false in guidance mode, where nothing is sent to the printer.
    bool printed = false;
    try {
        writeHeader();
        if (fw::AN_Mode != 0)
            fw::Wait_Sec(kPreviewSeconds);
        else
            printed = svc::services().printPage(page);
    } catch (...) {
        restore();
        // Passed on after the page is put back, so the caller still learns of the failure.
        throw;
    }
    restore();
    return printed;
}

}  // namespace graphs::detail
