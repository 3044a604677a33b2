#pragma once

// Reference tables for choosing a required life and the load factors.
namespace bearing_reference {

// On Form_Rem (made current and shown): required basic rating life L10 by
// kind of machine and service, load factors by shock, chain and belt
// factors. The main windows' menu entry "所要寿命の目安".
void Life_Bearing_Table();

}  // namespace bearing_reference
