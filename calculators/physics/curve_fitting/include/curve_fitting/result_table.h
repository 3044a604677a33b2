#pragma once
#include <vector>

// The value table of a single-formula result page: input X and Y, the
// computed Y, the error and the error in percent of Y.
namespace curve_fitting {

// The rows of E_ the table shows: every row of Ista..Iend up to 10 points;
// of more, every s-th row from Ista (s = Int(N / 10 + 1)) and Iend itself.
std::vector<int> valueTableRows(int Ista, int Iend);

struct TableRow {
    float X, Y, computed;
};

// Prints the rows on PubObj at (22, 136) through O_ and PrintJL_2; K is the
// largest number of decimals of the input Y values. The percentage cell of
// a row whose Y is 0 stays empty.
void printValueRows(const std::vector<TableRow>& rows, int K);

}  // namespace curve_fitting
