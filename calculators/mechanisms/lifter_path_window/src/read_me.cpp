#include "lifter_path_window/lifter_path_window.h"

namespace lifter_path_window {

// Filled in with the read-me page.
void Read_Me() {}

}  // namespace lifter_path_window
