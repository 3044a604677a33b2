/*
 * Looks controls up by name and index on a given page or on PubObj; no page gives null.
 */
#include "fw/ctl.h"

#include "fw/state.h"
#include "pm/page.h"

namespace fw {

pm::Control* CtlOn(pm::Page* page, std::string_view name, int index) {
    return page ? page->find(name, index) : nullptr;
}

pm::Control* Ctl(std::string_view name, int index) { return CtlOn(PubObj, name, index); }

}  // namespace fw
