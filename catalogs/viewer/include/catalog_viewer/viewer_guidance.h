#pragma once

// Window routine of the calculator template that the viewers without
// inputs keep: a clean page before a display. The guide line itself is
// Sousa (guide_line.h); the result lister is the framework's Print_R
// (fw/result_lister.h).
namespace catalog_viewer {

// Clears the page (PubObj), releases the pause (Pause_On 0, cmdPause back
// to "Puase" on pale green) and hides lblSousa(0..9).
void Cls_Sousa_Hide();

}  // namespace catalog_viewer
