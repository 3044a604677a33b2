#pragma once

// A figure is drawn in model millimetres through the drawing kit's
// scale Ko and offsets Xoo, Yoo. A program draws at its own scale with no
// offsets; with lengths far from the ones it was laid out for, the figure
// would leave its area. fitFigure keeps the program's placement while the
// figure's points stay inside the area, and otherwise picks the scale and
// offsets that centre the figure in it.
namespace drawing {

// The model extent of a figure (y up). Empty until a point is added.
class ModelExtent {
public:
    void add(double x, double y);
    // A point with a margin round it (a pivot circle, a label's reach).
    void add(double x, double y, double margin);
    bool empty() const { return empty_; }
    double left() const { return left_; }
    double right() const { return right_; }
    double bottom() const { return bottom_; }
    double top() const { return top_; }

private:
    bool empty_ = true;
    double left_ = 0, right_ = 0, bottom_ = 0, top_ = 0;
};

// A page rectangle (mm, y down).
struct PageArea {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The kit's placement.
struct KitPlacement {
    float Ko = 1;
    float Xoo = 0, Yoo = 0;
};

// The placement for `extent` in `area`: `preferred` itself when the figure
// drawn with it lies inside the area and fills at least a quarter of its
// width or height; else the scale at which the figure just fills the area
// (fillScale: a figure too large is made smaller, a speck larger), with
// offsets that centre it. An empty or non-finite extent keeps the preferred placement.
KitPlacement fitFigure(const ModelExtent& extent, const PageArea& area, KitPlacement preferred);

// fitFigure's result put into the kit (Aoo 0).
void applyPlacement(const KitPlacement& p);

}  // namespace drawing
