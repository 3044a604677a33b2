#pragma once
#include "coil_springs/window.h"
#include "fw/program.h"

// The compression and extension coil-spring designers as spring windows:
// their rows, options, figures, calculations and read-me checks.
namespace coil_springs {

// Both ends fixed or free to turn, the wire grade, the table order; the
// search of searchCompression. The window description lives as long as the
// program.
const SpringWindow& compressionWindow(const fw::Program& program);
// The wire grade, the hook orientation, the table order; the search of
// searchExtension.
const SpringWindow& extensionWindow(const fw::Program& program);

// The explanatory figures, drawn after clearing the page and the adopt
// buttons.
void Fig_Assyuku();
void Fig_Hippari();

// The read-me checks of one spring each, on the read-me page.
void compressionReadMe();
void extensionReadMe();

}  // namespace coil_springs
