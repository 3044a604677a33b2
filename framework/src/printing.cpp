#include "fw/printing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/time_text.h"
#include "fw/variant.h"
#include "fw/waiting.h"
#include "pm/page.h"
#include "pm/text_metrics.h"
#include "svc/services.h"
#include "string_pieces.h"

namespace fw {
namespace {

constexpr float kPreviewSeconds = 5;
constexpr double kClockSize = 8;

// Where the header goes (page mm); the older framework wrote it lower and
// further right.
struct HeaderPlaces {
    float authorX, authorY;
    float dateX, dateY, dateStep;
    float readMeX, readMeY;
    float nameX, nameY;
    float clockX, clockY;
};

constexpr HeaderPlaces kStandardHeader{1, 4, 1, 9, 3, 16, 5, 13, 3, 170, 3};
constexpr HeaderPlaces kOlderHeader{5, 6, 5, 11, 3, 20, 7, 20, 6, 177, 5};

using pieces::mid;

// Two-digit year, month and day of yy/mm/dd or yyyy/mm/dd, told apart by
// where the first slash stands (a year 26 in yy/mm/dd read as yyyy/mm/dd
// printed pieces of the wrong fields).
std::array<std::string, 3> dateParts(const std::string& date) {
    const std::size_t first = date.size() >= 10 && date[4] == '/' ? 3 : 1;
    return {mid(date, first, 2), mid(date, first + 3, 2), mid(date, first + 6, 2)};
}

void setShown(pm::Page* page, ControlName name, int index, bool shown) {
    if (pm::Control* c = CtlOn(page, name, index)) c->setVisible(shown);
}

void hideScreenOnlyControls(pm::Page* page) {
    setShown(page, names::Line0, -1, false);
    setShown(page, names::Line1, -1, false);
    setShown(page, names::lblAN, -1, false);
    for (int i = 0; i <= 9; ++i) setShown(page, names::lblSousa, i, false);
}

// The frame lines, and the guidance mark in guidance mode. A page unloaded
// meanwhile (its window closed during the preview) is left alone.
void restoreScreenControls(pm::Page* page) {
    if (!page->loaded()) return;
    setShown(page, names::Line0, -1, true);
    setShown(page, names::Line1, -1, true);
    if (AN_Mode != 0) setShown(page, names::lblAN, -1, true);
}

void writeFileNameLine(const pm::Page& page, const HeaderPlaces& at) {
    if (page.name() == "Form_Read_Me") {
        Moji_XY(3, at.readMeX, at.readMeY, 10, "File Name : " + Pro_Name + " の Read_Me");
        return;
    }
    if (page.name() == "Form_Rem") {
        if (FILE_NAME_Rem.empty()) Msg_1("FILE_NAME_Rem", FILE_NAME_Rem, "Sub Printer_Print");
        Moji_XY(3, at.nameX, at.nameY, 10, "File Name : " + FILE_NAME_Rem);
        return;
    }
    Moji_XY(3, at.nameX, at.nameY, 10, "File Name : " + Pro_Name);
}

// Whether a drawn text is the clock of an earlier printout: the header's
// size at the clock's place, "yyyy/mm/dd hh:mm:ss".
bool isPrintClock(const pm::Primitive& p, const HeaderPlaces& at) {
    if (p.kind != pm::Primitive::Kind::Text || p.font.size != kClockSize || std::abs(p.x1 - at.clockX) > 0.01) return false;
    const std::string& t = p.text;
    return t.size() == 19 && t[4] == '/' && t[7] == '/' && t[13] == ':' && t[16] == ':';
}

// The header stays on the page after printing; a second printout writes its
// own time there. The earlier time is covered first, as two times printed
// over each other read as neither.
void coverEarlierClock(pm::Page& page, const HeaderPlaces& at) {
    const auto& drawn = page.displayList();
    // The latest one: earlier ones are covered already.
    const auto clock = std::find_if(drawn.rbegin(), drawn.rend(), [&](const pm::Primitive& p) { return isPrintClock(p, at); });
    if (clock == drawn.rend()) return;
    const double x0 = clock->x1, y0 = clock->y1;
    const double x1 = x0 + pm::textWidth(clock->text, clock->font.size), y1 = y0 + pm::textHeight(clock->font.size);
    page.fillBox(x0, y0, x1, y1, pm::kWhite);
}

void writeHeader(pm::Page& page) {
    const HeaderPlaces& at = variant().olderPrintHeader ? kOlderHeader : kStandardHeader;
    svc::Services& sv = svc::services();
    Moji_XY(0, at.authorX, at.authorY, 8, Author_Lbl);
    const auto parts = dateParts(Pro_Date.empty() ? sv.now().dateText() : Pro_Date);
    for (std::size_t k = 0; k < parts.size(); ++k)
        Moji_XY(0, at.dateX, at.dateY + at.dateStep * static_cast<float>(k), 8, parts[k]);
    writeFileNameLine(page, at);
    coverEarlierClock(page, at);
    Moji_XY(0, at.clockX, at.clockY, kClockSize, mid(sv.now().text(), 1, 19));
}

}  // namespace

bool Printer_Print() {
    pm::Page* page = PubObj;
    if (!page) return false;
    if (variant().olderPrintHeader) Do_Events();
    if (pm::Control* esc = CtlOn(page, names::txtEsc)) page->setFocus(*esc);
    hideScreenOnlyControls(page);
    bool printed = false;
    try {
        writeHeader(*page);
        if (AN_Mode != 0)
            Wait_Sec(kPreviewSeconds);
        else
            printed = svc::services().printPage(*page);
    } catch (...) {
        restoreScreenControls(page);
        throw;
    }
    restoreScreenControls(page);
    return printed;
}

float printClockLeft() { return (variant().olderPrintHeader ? kOlderHeader : kStandardHeader).clockX; }

bool Printer_Print_Btn() {
    pm::Page* page = PubObj;
    setShown(page, names::cmdAdd, -1, false);
    bool printed = false;
    try {
        printed = Printer_Print();
    } catch (...) {
        if (page && page->loaded()) setShown(page, names::cmdAdd, -1, true);
        throw;
    }
    if (page && page->loaded()) setShown(page, names::cmdAdd, -1, true);
    return printed;
}

void Print_Abs_Day(float x, float y) {
    struct Line {
        float step;
        float Cz;
        double size;
        std::string text;
    };
    const svc::DateTime now = svc::services().now();
    const double day = static_cast<double>(now.serialDay());
    const float seconds = Now_Sec();
    const std::string date = now.dateText();
    const auto place = [&](float dy) { return NumTextSigned(y + dy); };
    // clang-format off
    const Line lines[] = {
        {0, 1, 11, "Print_Abs_Day X, Y で 表示する データ"},
        {5, 0, 10, "今は X =" + NumTextSigned(x) + "   Y =" + place(5)},
        {8, 1, 10, "Date = " + date},
        {8, 3, 10, "Abs_Day = Pround(Date, 0) + Timer / 86400"},
        {8, 1, 10, "Abs_Day = " + NumTextD(Abs_Day()) + " (day) (1899/12/30からの経過日数)"},
        {5, 0, 10, "Pround(Date, 0) = " + ShownNumber(day, 0) + "   (1899/12/30からの経過日数)"},
        {5, 0, 10, "Pround(Date, 2) = " + ShownNumber(day, 2)},
        {5, 3, 10, "Val(Date)       = " + NumTextD(Val(date))},
        {8, 0, 10, "      12345678901234567890"},
        {5, 0, 10, "Now = " + now.text()},
        {8, 0, 10, "Timer        = " + NumText(seconds) + "  今日の午前0時0分0秒からの経過時間(秒)"},
        {8, 0, 10, "24 * 60 * 60 = " + NumText(86400) + " (1日の全秒数)"},
        {8, 0, 10, ShownNumber(seconds / 3600.0, 3) + " (時) 今日の午前0時0分0秒からの経過時間(時)"},
        {5, 3, 10, "今日の午前0時0分0秒からの経過時間(時) = Pround(Timer / 60 / 60, 3)"},
        {8, 0, 10, ShownNumber(seconds / 60.0, 3) + " (分) 今日の午前0時0分0秒からの経過時間"},
        {5, 3, 10, "今日の午前0時0分0秒からの経過時間(分の値) = Pround(Timer / 60, 3)"},
        {10, 1, 10, "Now 関数の時 "},
        {5, 0, 10, "2005/06/26 9/06/11 "},
        {5, 0, 10, "2005/06/26 14/06/11   の様になるので"},
        {5, 0, 10, "Mid を使用する時 面倒になる"},
    };
    // clang-format on
    float at = y;
    for (const Line& line : lines) {
        at += line.step;
        Moji_XY(line.Cz, x, at, line.size, line.text);
        if (&line == &lines[0]) Moji_XY(0, x + 85, at, 10, "X, Y は プリント位置");
    }
}

}  // namespace fw
