#pragma once
#include <string_view>

namespace pm {
class Control;
class Page;
}  // namespace pm

// Finding a control by name the way every framework routine does: a page
// that lacks the control (or no page at all) gives null, and the routine
// skips that step.
namespace fw {

// Control `name` (array element `index`, -1 for a single control) of PubObj.
pm::Control* Ctl(std::string_view name, int index = -1);
// The same on a given page (null page: null).
pm::Control* CtlOn(pm::Page* page, std::string_view name, int index = -1);

}  // namespace fw
