#include "fw/time_text.h"

#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace fw {

Table1<float> HMS_Tbl("HMS_Tbl", 1, 3);

// Whole seconds are split with integer arithmetic: in single precision
// 3660 s came out as 1 h 0 min 59 s.
void Sec_HMS(double s) {
    const long long whole = FixLong(CSng(s));
    HMS_Tbl(1) = static_cast<float>(whole / 3600);
    HMS_Tbl(2) = static_cast<float>(whole % 3600 / 60);
    HMS_Tbl(3) = static_cast<float>(whole % 60);
}

std::string Str_HMS(const std::string& text, int32_t s) {
    Sec_HMS(s);
    const std::string seconds = NumTextSigned(HMS_Tbl(3)) + " 秒";
    if (s < 60) return text + " =" + seconds;
    const std::string minutes = NumTextSigned(HMS_Tbl(2)) + " 分 ";
    if (s < 3600) return text + " =" + minutes + seconds;
    return text + " =" + NumTextSigned(HMS_Tbl(1)) + " 時間 " + minutes + seconds;
}

float Now_Sec() { return CSng(svc::services().now().secondsSinceMidnight()); }

// Date and time from one reading of the clock, so that midnight cannot fall
// between them.
double Abs_Day() {
    const svc::DateTime now = svc::services().now();
    const float seconds = CSng(now.secondsSinceMidnight());
    return static_cast<double>(Pround(static_cast<double>(now.serialDay()), 0)) + seconds / 86400.0;
}

namespace {
// Part of the framework state that resetState brings back.
RESETS_ENTRY("framework", resets::Layer::Framework, &resetState);
}  // namespace

}  // namespace fw
