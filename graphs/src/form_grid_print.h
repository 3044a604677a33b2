#pragma once

namespace pm {
class Page;
}

namespace graphs::detail {

// Prints Form_Grid with its own header (today's date, the file name line,
// date and time; no author label). The read-out row goes onto the paper
// only when its X box is not empty; the frame lines never do. In guidance
// mode the page is only shown with its header for 5 s. Returns whether
// the page reached the printer; when the printer failed the user has been
// told, and the page is put back as after a printout.
bool printFormGrid(pm::Page& page);

}  // namespace graphs::detail
