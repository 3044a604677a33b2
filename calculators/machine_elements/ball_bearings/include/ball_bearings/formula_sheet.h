#pragma once

// The formula sheet for selecting deep-groove ball bearings.
namespace ball {

// On Form_Rem (made current and shown): rating life and load, the dynamic
// and static equivalent loads with e, X and Y, the lower limits of Co / Por,
// and the combined life of two bearings on one shaft. Text only; it reads
// no calculation state and draws over what the page holds.
void Siki_BeaBa();

}  // namespace ball
