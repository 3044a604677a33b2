#pragma once
#include <concepts>
#include <string>
#include <string_view>

#include "fw/number_text.h"

// Name-value message boxes with which library routines report a misuse,
// the stop message, and the two retired line routines.
namespace fw {

// A value shown in a message, in the text form of its type: a single in
// the single form, a double in the double form, whole numbers as digits,
// texts as they are.
class MsgValue {
public:
    MsgValue(const char* s) : text_(s ? s : "") {}
    MsgValue(std::string s) : text_(std::move(s)) {}
    MsgValue(std::string_view s) : text_(s) {}
    MsgValue(float v) : text_(NumText(v)) {}
    MsgValue(double v) : text_(NumTextD(v)) {}
    MsgValue(bool v) : text_(v ? "True" : "False") {}
    MsgValue(const AnyNumber& v) : text_(v.text()) {}
    template <WholeNumber T>
    MsgValue(T v) : text_(NumText(v)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Each shows "name1 = value1", then for every further pair an empty line
// and "name = value", titled `title`, with an OK button and no icon. They
// only show the box: ending the program is the caller's decision.
void Msg_1(const std::string& name1, const MsgValue& value1, const std::string& title);
void Msg_2(const std::string& name1, const MsgValue& value1, const std::string& name2, const MsgValue& value2,
           const std::string& title);
void Msg_3(const std::string& name1, const MsgValue& value1, const std::string& name2, const MsgValue& value2,
           const std::string& name3, const MsgValue& value3, const std::string& title);
void Msg_4(const std::string& name1, const MsgValue& value1, const std::string& name2, const MsgValue& value2,
           const std::string& name3, const MsgValue& value3, const std::string& name4, const MsgValue& value4,
           const std::string& title);
void Msg_5(const std::string& name1, const MsgValue& value1, const std::string& name2, const MsgValue& value2,
           const std::string& name3, const MsgValue& value3, const std::string& name4, const MsgValue& value4,
           const std::string& name5, const MsgValue& value5, const std::string& title);
void Msg_6(const std::string& name1, const MsgValue& value1, const std::string& name2, const MsgValue& value2,
           const std::string& name3, const MsgValue& value3, const std::string& name4, const MsgValue& value4,
           const std::string& name5, const MsgValue& value5, const std::string& name6, const MsgValue& value6,
           const std::string& title);
void Msg_7(const std::string& name1, const MsgValue& value1, const std::string& name2, const MsgValue& value2,
           const std::string& name3, const MsgValue& value3, const std::string& name4, const MsgValue& value4,
           const std::string& name5, const MsgValue& value5, const std::string& name6, const MsgValue& value6,
           const std::string& name7, const MsgValue& value7, const std::string& title);

// "STOP in " + where, under the program's name; then the program ends.
[[noreturn]] void Stop_Pro(const MsgValue& where);

// Retired: only remind the developer of LineX / LineY; nothing is drawn.
// The older framework ends the program after its reminder.
void Line_X(double, double, double, double);
void Line_Y(double, double, double, double);

// The program ends (never returns).
[[noreturn]] void endProgram();
// A library routine's misuse that ends the program: the box, then the end.
[[noreturn]] void endAfterMessage(const std::string& prompt, int style, const std::string& title);

}  // namespace fw
