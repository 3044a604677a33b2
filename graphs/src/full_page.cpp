#include "full_page.h"

#include "axes_page.h"
#include "fw/pen.h"
#include "graphs/axes_state.h"
#include "graphs/linear_axes.h"

namespace graphs::detail {
namespace {

// Grid_Waku is raised for one axes call only, also when that call ends
// the program.
struct FrameDrawn {
    FrameDrawn() { Grid_Waku = 1; }
    ~FrameDrawn() { Grid_Waku = 0; }
};

}  // namespace

void onFullPage(const std::string& name, float Xmin, float Xmax, float Ymin, float Ymax, const AxesRoutine& axes,
                RangeCheck check) {
    check(name, Xmin, Xmax, Ymin, Ymax);
    showPage();
    {
        FrameDrawn frame;
        axes(22, 203, 45, 175, Xmin, Xmax, Ymin, Ymax);
    }
    fw::Pen_Set(0);
}

}  // namespace graphs::detail
