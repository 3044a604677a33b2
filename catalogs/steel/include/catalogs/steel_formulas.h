#pragma once

// The derived columns of the steel-section catalog, per family. Inputs are
// the row's dimensions in mm and, where the row carries them, its section
// values in cm units; outputs are rounded to 3 significant digits as stored
// (kmin of a round bar and Di of a pipe to decimals). A value computed from
// another rounded one uses the rounded value.
namespace catalogs {

struct FlatBarValues {
    float kmin, Ww, Ix, Zx, Iy, Zy;
};
// Width H, thickness T.
FlatBarValues flatBarValues(double H, double T);

struct AngleValues {
    float Ww, Zx, Zmin;
};
// Leg H, thickness T, toe radius r2 (mm); area A (cm^2), centroid C (cm),
// Ix and Imin (cm^4).
AngleValues angleValues(double H, double T, double r2, double A, double C, double Ix, double Imin);

struct ChannelValues {
    float kmin, Ww, Zx, Zy;
};
// Height H, width B (mm); A (cm^2), Cy (cm), Ix, Iy (cm^4).
ChannelValues channelValues(double H, double B, double A, double Cy, double Ix, double Iy);

struct LightChannelValues {
    float Cy, kmin, Ww, Ix, Zx, Iy, Zy;
};
// Height H, width B, thickness T; bends of outer radius 2T, inner T.
LightChannelValues lightChannelValues(double H, double B, double T);

struct HSectionValues {
    float kmin, Ww, Zx, Zy;
};
// Height H, width B (mm); A (cm^2), Ix, Iy (cm^4).
HSectionValues hSectionValues(double H, double B, double A, double Ix, double Iy);

struct RoundBarValues {
    float Aa, Ww, Ix, Zx, kmin;
};
// Diameter D.
RoundBarValues roundBarValues(double D);

struct PipeValues {
    float Di, Ww, Ix, Zx, kmin;
};
// Outside diameter Do, wall T.
PipeValues pipeValues(double Do, double T);

struct BoxPipeValues {
    float Ww, Ix, Zx, Iy, Zy, kmin;
};
// Height H, width B (B = H: square), wall T; corners of outer radius 2T,
// inner T. kmin is the least radius of gyration.
BoxPipeValues boxPipeValues(double H, double B, double T);

}  // namespace catalogs
