#pragma once
#include <string>
#include <vector>

#include "pm/display_list.h"

// A chart with more curves than labels can stand by: a short mark on each
// curve and a key beside the chart naming what each mark stands for. Leaders
// from labels beside such curves would run long or across the others.
namespace graphs {

// The ground of a mark reaches this far past its cells: the grid and the
// curves under it stop short of its text.
inline constexpr double kMarkRoom = 0.6;

// The mark `Text` (a number or a letter) centred on the point (X, Y) of the
// last log-log axes, in the colour and style of the line-type code Typ, at
// `size` points, on a white ground. Drawn after every curve, so that none
// runs through it.
void Grid_LL_Mark(float Typ, float X, float Y, const std::string& Text, double size = 8);

// The marks of one chart's curves, each set on its curve clear of the marks
// set before it and of the places kept clear: mid-way along the curve where
// that is clear, else the clear place nearest mid-way (between a tenth and
// nine tenths of the way), else mid-way; always on the grid.
class LineMarks {
public:
    explicit LineMarks(double size = 8) : size_(size) {}
    // A straight line of log-log axes from (X1, Y1) to (X2, Y2).
    void Grid_LL_Line(float Typ, float X1, float Y1, float X2, float Y2, const std::string& Text);
    // A curve of linear axes through the data points (X, Y) in order.
    struct DataPoint {
        float X, Y;
    };
    void Grid_D_Curve(float Typ, const std::vector<DataPoint>& curve, const std::string& Text);
    // Page mm (y downward) that no mark covers: a marker of the chart.
    void keepClear(double left, double top, double right, double bottom);

private:
    struct Ground {
        double left, top, right, bottom;
    };
    void place(const std::vector<pm::Point2>& path, float Typ, const std::string& Text);
    double size_;
    std::vector<Ground> placed_;
};

struct KeyEntry {
    float Typ = 0;     // the line-type code of the mark's curve
    std::string mark;  // as on the curve
    std::string name;  // what the curve stands for
};

// The key: a heading (none when empty), then one line per entry, its mark
// in the colour of its curve and its name, from (x, y) (page mm, the top of
// the first line) down, `rows` lines to a column, the next column
// `columnWidth` mm to the right. Returns the page y under its lowest line.
double curveKey(double x, double y, double size, const std::string& heading, const std::vector<KeyEntry>& entries,
                int rows, double columnWidth);

}  // namespace graphs
