#pragma once
#include <string>
#include <vector>

// The read-me page of the size-series windows: why a dimension that neither
// strength nor a mating part fixes is best read off a smooth curve.
namespace size_series {

struct ReadMeLine {
    float colour;  // Moji_XY colour code
    float gap;     // extra mm before the line
    double size;   // negative: underlined
    std::string text;
};

// The lines of the one-point (false) or the two-point (true) window.
std::vector<ReadMeLine> readMeLines(bool twoPoints);

// The read-me page shown and its lines written from (20, 15), each 3.75 mm
// plus its gap below the one before, 4 mm left of and above that place.
void Read_Me_Text(bool twoPoints);

}  // namespace size_series
