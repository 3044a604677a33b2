#pragma once

#include <string>

// Small string routines several framework sources use, in the forms the
// shared texts need (spaces only count as blanks).
namespace fw::pieces {

// Mid$(s, first, count): first counts from 1; past the end gives "".
inline std::string mid(const std::string& s, std::size_t first, std::size_t count) {
    if (first < 1 || first > s.size()) return "";
    return s.substr(first - 1, count);
}

// s without its leading and trailing spaces.
inline std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Empty or spaces only.
inline bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

}  // namespace fw::pieces
