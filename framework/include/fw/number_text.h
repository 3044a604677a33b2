#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

// The text forms of numbers used everywhere a number becomes text outside
// the table printer: captions, labels, page texts, messages.
//
// General form of a single-precision value: up to 7
// significant digits, no zero before the point of a value below 1 (".5",
// "-.5"), no trailing zeros. The exponent form is used when
// the decimal exponent of the value rounded to 7 digits is 7 or more, or
// below -4 (1E+07, 1.234568E+08, 1E-05, 1.5E-05; but 9999999 and .0001
// stay plain). The double form is the same with 15 digits (1E+15).
// The signed forms put one blank before a value that is not
// negative. A zero of either sign is "0".
namespace fw {

// Whole numbers other than bool (a bool is no number to show).
template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;
// Any number other than bool.
template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

std::string NumText(float x);
std::string NumTextSigned(float x);
std::string NumTextD(double x);
std::string NumTextDSigned(double x);

// A double has no single-precision text by accident: say NumText(CSng(x))
// or NumTextD(x).
std::string NumText(double) = delete;
std::string NumTextSigned(double) = delete;

template <WholeNumber T>
std::string NumText(T v) {
    return std::to_string(v);
}
template <WholeNumber T>
std::string NumTextSigned(T v) {
    return v >= 0 ? " " + std::to_string(v) : std::to_string(v);
}

// Integer part right-aligned in 8 characters, the fraction after it
// (-3.5 -> "      -3.5", .25 -> "       0.25"). x is taken as a single.
std::string Str_Keta8(double x);

// The number a typed text starts with: blanks, tabs and line feeds are
// skipped anywhere; reads an
// optional sign, digits, a point and an exponent (E or D); 0 when the text
// does not start with a number. A number beyond the double range reads as 0.
double Val(std::string_view text);

// A number of any numeric type that remembers whether it was single
// precision, so that a message shows it in the form of its own type
// (single or double, whole or not). Whole numbers show their digits.
class AnyNumber {
public:
    template <Number T>
    AnyNumber(T v) : value_(static_cast<double>(v)), single_(std::same_as<T, float>) {}

    double value() const { return value_; }
    bool isSingle() const { return single_; }
    std::string text() const;

private:
    double value_;
    bool single_;
};

}  // namespace fw
