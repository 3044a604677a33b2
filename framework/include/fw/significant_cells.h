#pragma once
#include <cstdint>
#include <vector>

// Small values of a print-table block shown with their leading digits
// rather than rounded away by their column's decimals.
namespace fw {

// While it lives, the number cells of O_ rows r1..r2, columns c1..c2 hold
// their values as KeepSignificant leaves them (at least `digits`
// significant digits of a value below 1) and each of those columns' Col_Keta
// is raised so that the printer does not round them again. Its end puts the
// values and decimals back: graphs and later pages read the values in full.
class SignificantCells {
public:
    SignificantCells(int r1, int r2, int c1, int c2, int digits = 3);
    ~SignificantCells();
    SignificantCells(const SignificantCells&) = delete;
    SignificantCells& operator=(const SignificantCells&) = delete;

private:
    struct Kept {
        int row, column;
        float value;
    };
    std::vector<Kept> values_;
    int c1_, c2_;
    std::vector<int16_t> decimals_;
};

}  // namespace fw
