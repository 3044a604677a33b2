#pragma once

// The chosen pin as a nine-row table at the framework's table origin
// (Tbl_X0, Tbl_Y0) on PubObj, with a note on the material when the stored
// allowable stress is above 16 and the bearing pressure above 3.
namespace pins {

// After D_Pin_1: the flange case's row titles.
void Print_Pin_F();
// After D_Pin_2: the bracket case's row titles.
void Print_Pin_B();

}  // namespace pins
