#pragma once
#include <string>
#include <string_view>
#include <vector>

// What no number a page shows may look like: infinities and NaNs in any
// spelling ("INF", "#INF", "1.#QNAN", "nan", "Infinity"), malformed
// numbers ("06.48E-06", "1.2.3", "1.5E+", "--3"), a negative zero ("-0",
// "-0.00") and an unrounded value (more than 10 significant digits).
namespace explore {

// Each fault in text, as "what: the word" ("infinite or NaN: INF").
std::vector<std::string> badNumbers(std::string_view text);

}  // namespace explore
