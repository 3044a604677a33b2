#pragma once

// The formula sheet of tapered roller bearing life on the reference page.
namespace tapered {

// On Form_Rem (made current and shown, the start-up hints hidden): rating
// life, equivalent loads, the induced axial loads and how the axial load is
// shared back to back and face to face, the static equivalent load. Draws
// over what the page holds; the pair windows' menu entry "公式".
void Siki_Bea_T();

}  // namespace tapered
