// The window of the 24 textbook beam cases.
#include "fw/page_design.h"
#include "fw/state.h"
#include "windows.h"

namespace flexure_case_workbench {
namespace {

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    fw::addFrameworkControls(p, {.guidesVisible = false});
    p.on(pm::Event::Load, "", [](int) {
        fw::PubObj = &Form2;
        Form2.show();
    });
}

}  // namespace

pm::Page Form2("Form2", design);

}  // namespace flexure_case_workbench
