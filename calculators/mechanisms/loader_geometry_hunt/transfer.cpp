#include "loader_geometry_hunt.h"

namespace loader_geometry_hunt {

void openTransferWindow(float, int) {}
void closeTransferWindow() {}

}  // namespace loader_geometry_hunt
