#pragma once

// Sprocket sizes for the chains of Chain_ (load it first). Lengths in mm.
namespace chains {

// Largest hub diameter of a sprocket of z teeth for chain No:
// P * (1 / tan(180 deg / z) - 1) - 0.76 to 2 decimals (halves up). 0 for a
// chain No. not in Chain_, for fewer than 3 teeth, and where the formula
// leaves no room for a hub (not above 0).
float Spro_Boss_Max(float No, float z);

// Largest bore of a stock sprocket of z teeth for chain No, whole mm; 0
// where the stock list gives none (other chains, too few teeth).
float Spro_Bore_Max(float No, float z);

}  // namespace chains
