/*
 * Gives the current page a clean state through the framework's page reset, leaving option adoption
 * switched off.
 */
#include "catalog_viewer/viewer_guidance.h"

#include "fw/page_reset.h"
#include "fw/state.h"

namespace catalog_viewer {

void Cls_Sousa_Hide() {
    fw::resetPage(fw::PubObj, {.clear = fw::PageReset::Clear::Current,
                               .releasePause = true,
                               .pauseButtonReset = true,
                               .guides = fw::PageReset::Guides::Hidden,
                               .adoptOptions = false});
}

}  // namespace catalog_viewer
