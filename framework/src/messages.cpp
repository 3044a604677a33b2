/*
 * Shows message boxes through the services and, for some of them, ends the program after the box.
 * The Msg routines differ just in how many name and value pairs they take; one helper turns the
 * pairs into a single prompt. Stop_Pro, and the line reminders in the older variant, go through
 * endAfterMessage, which shows its box and then calls endProgram. Control does not come back from
 * there, so callers need no return after it.
 */
#include "fw/messages.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "fw/variant.h"
#include "svc/services.h"

namespace fw {
namespace {

using Pair = std::pair<const std::string&, const MsgValue&>;

// The pairs hold references to the caller's names and values, so they must be used up within the
// call and not stored. Names A and B with texts 1 and 2 give "A = 1", two carriage returns, then
// "B = 2".
void showPairs(std::initializer_list<Pair> pairs, const std::string& title) {
    std::string prompt;
    for (const auto& [name, value] : pairs) {
        // A pair adds at least " = ", so the prompt is empty just before the first pair, even when
        // a name and its text are both empty.
        if (!prompt.empty()) prompt += "\r\r";
        prompt += name + " = " + value.text();
    }
    svc::services().msgBox(prompt, svc::kOkOnly, title);
}

void lineReminder(const char* newer, const char* older, const std::string& title) {
    // In the older variant this call does not return, so the newer text is not reached; otherwise
    // the newer box is shown and the caller goes on.
    if (variant().olderLineReminder) endAfterMessage(older, svc::kOkOnly, title);
    svc::services().msgBox(newer, svc::kOkOnly, title);
}

}  // namespace

void Msg_1(const std::string& n1, const MsgValue& v1, const std::string& title) { showPairs({{n1, v1}}, title); }

void Msg_2(const std::string& n1, const MsgValue& v1, const std::string& n2, const MsgValue& v2,
           const std::string& title) {
    showPairs({{n1, v1}, {n2, v2}}, title);
}

void Msg_3(const std::string& n1, const MsgValue& v1, const std::string& n2, const MsgValue& v2, const std::string& n3,
           const MsgValue& v3, const std::string& title) {
    showPairs({{n1, v1}, {n2, v2}, {n3, v3}}, title);
}

void Msg_4(const std::string& n1, const MsgValue& v1, const std::string& n2, const MsgValue& v2, const std::string& n3,
           const MsgValue& v3, const std::string& n4, const MsgValue& v4, const std::string& title) {
    showPairs({{n1, v1}, {n2, v2}, {n3, v3}, {n4, v4}}, title);
}

void Msg_5(const std::string& n1, const MsgValue& v1, const std::string& n2, const MsgValue& v2, const std::string& n3,
           const MsgValue& v3, const std::string& n4, const MsgValue& v4, const std::string& n5, const MsgValue& v5,
           const std::string& title) {
    showPairs({{n1, v1}, {n2, v2}, {n3, v3}, {n4, v4}, {n5, v5}}, title);
}

void Msg_6(const std::string& n1, const MsgValue& v1, const std::string& n2, const MsgValue& v2, const std::string& n3,
           const MsgValue& v3, const std::string& n4, const MsgValue& v4, const std::string& n5, const MsgValue& v5,
           const std::string& n6, const MsgValue& v6, const std::string& title) {
    showPairs({{n1, v1}, {n2, v2}, {n3, v3}, {n4, v4}, {n5, v5}, {n6, v6}}, title);
}

void Msg_7(const std::string& n1, const MsgValue& v1, const std::string& n2, const MsgValue& v2, const std::string& n3,
           const MsgValue& v3, const std::string& n4, const MsgValue& v4, const std::string& n5, const MsgValue& v5,
           const std::string& n6, const MsgValue& v6, const std::string& n7, const MsgValue& v7,
           const std::string& title) {
    showPairs({{n1, v1}, {n2, v2}, {n3, v3}, {n4, v4}, {n5, v5}, {n6, v6}, {n7, v7}}, title);
}

// The default title of a box is the program's name.
void Stop_Pro(const MsgValue& where) { endAfterMessage("STOP in " + where.text(), svc::kOkOnly, programName()); }

// The coordinates are unnamed and unused: a call draws nothing and just brings up the reminder.
void Line_X(double, double, double, double) {
    lineReminder("LineX に変更して Co を LineColor にし トップに して下さい",
                 "LinX に変更して Lin を LineColor にし トップに して下さい", "Sub Line_X");
}

void Line_Y(double, double, double, double) {
    lineReminder("LineY に変更して Lin を LineColor にし トップに して下さい",
                 "LinY に変更して Lin を LineColor にし トップに して下さい", "Sub Line_Y");
}

void endProgram() {
    svc::services().endProgram();
    // The services never return from endProgram; the compiler cannot see
    // that through the virtual call.
    std::abort();
}

void endAfterMessage(const std::string& prompt, int style, const std::string& title) {
    svc::services().msgBox(prompt, style, title);
    endProgram();
}

}  // namespace fw
