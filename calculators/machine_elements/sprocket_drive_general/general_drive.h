#pragma once
#include <vector>

// The general roller-chain selection of sprocket_drive_general,
// gravitational units, no window involved: a drive from the reducer's
// sprocket (Z1 teeth) to a driven shaft's sprocket (Z2 teeth) for a load
// torque and a load-shaft speed. Needs the chain catalog loaded.
namespace sprocket_drive_general {

struct DriveInputs {
    float T = 0;       // load torque, kgf m
    float nL = 0;      // load-shaft speed, rpm
    float is = 0;      // sprocket ratio (drive speed / load speed)
    float DooMax = 0;  // largest load-side outside diameter with the chain, mm
    float Z1min = 0;   // least drive teeth
    float Ks = 1;      // service factor
};

// One drive tooth count: columns 1 to 17 of the result table.
struct DriveRow {
    float Z1 = 0, Z2 = 0, No = 0, P = 0, Fa = 0, V = 0, Kv = 0, Kz = 0, Freq = 0, safety = 0;
    float Cmin = 0, Lp = 0, C = 0, Doo = 0, space = 0, Do1 = 0, Do2 = 0;
    bool sufficient = true;          // false: the largest chain stands in
    float exactV = 0, exactDoo = 0;  // unrounded: the sketch and the stop go by them
};

struct DriveTable {
    int strands = 0;
    float factor = 0;
    std::vector<DriveRow> rows;
};

struct DriveResult {
    bool teethTooFew = false;  // a least tooth count below 3
    bool noMotor = false;      // no standard motor gives P_req (FNPm said so)
    float nD = 0, Preq = 0, Pm = 0, Pd = 0;
    // One table per strand count tried (1 to 4), ending at the first table
    // of more than one row.
    std::vector<DriveTable> tables;
};

DriveResult selectDrive(const DriveInputs& in);

// The catalog example's note: the torque the maker's figures give, its
// power and the motor rating for it.
struct CatalogNote {
    float torque = 0, power = 0, rating = 0, tension = 0;
};
CatalogNote catalogNote();

}  // namespace sprocket_drive_general
