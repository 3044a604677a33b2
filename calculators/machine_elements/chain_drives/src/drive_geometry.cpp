/*
 * Works out a two-sprocket chain drive on one shared record, which callers fill and the routines
 * overwrite with results. Chain_Links checks the inputs and sets the link count, in mode 1 through
 * linksForCentre, which touches no shared state. Chain_Drive_Calc separately derives outside
 * diameters and loads from whatever the record holds at the time.
 */
#include "chain_drives/drive_geometry.h"

#include <cmath>

#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/trig.h"
#include "resets/registry.h"

namespace chain_drives {

ChainDrive drive;

namespace {

const char* const kLinksTitle = "Sub Chain_Links";

void clearDrive() { drive = ChainDrive{}; }
RESETS_ENTRY("chain_drives", resets::Layer::Modules, &clearDrive);

bool finite(float v) { return std::isfinite(v); }

// a / b, or 0 where b is 0 or the quotient is not a number.
float quotient(double a, double b) {
    if (b == 0) return 0;
    const double q = a / b;
    return std::isfinite(q) ? fw::CSng(q) : 0.0f;
}

bool linksByAngle() {
    const float across = fw::CSng(static_cast<double>(drive.A) + 2.0 * drive.B);
    // A zero vector has no direction, and a direction of 0 gives no count.
    const bool formed = finite(drive.P) && finite(across) && (drive.P != 0 || across != 0);
    const float angle = formed ? fw::AtnD(drive.P, across) : 0.0f;
    // Angle 0 stands for both an unusable vector and a true direction of 0, as when A + 2B is 0
    // and P positive; either would divide by zero below.
    if (angle == 0) {
        fw::Msg_3("P", drive.P, "A + 2B", across, "方向角", angle, kLinksTitle);
        return false;
    }
    drive.L = fw::CSng(180.0 / angle);
    return true;
}

}  // namespace

LinksAndCentre linksForCentre(float P, float z1, float z2, float C) {
    if (!(P > 0) || !(C > 0) || !finite(P) || !finite(C) || !finite(z1) || !finite(z2)) return {};
    const float Cp = fw::CSng(static_cast<double>(C) / P);
    const double spread = std::fabs(static_cast<double>(z1) - z2) / 6.28;
    // With P 25.4, C 508 and 15 and 30 teeth, Cp is 20 and the sum 22.5 + 40 + 0.285 + 1 = 63.785
    // is cut to 63, then made even as 64.
    long long L = fw::FixLong(std::floor((static_cast<double>(z1) + z2) / 2 + 2.0 * Cp + spread * spread / Cp + 1));
    if (L % 2 != 0) ++L;
    const double free = 2.0 * static_cast<double>(L) - z1 - z2;
    const double dz = static_cast<double>(z1) - z2;
    // Never below 0 for the link count above; held there against rounding.
    const double root = std::sqrt(std::fmax(0.0, free * free - kCentreConstant * dz * dz));
    // In the same example free is 83 and root 81.89, so the centre distance is 20.61 pitches, or
    // 523.5 mm.
    const float eighth = fw::CSng(0.125 * (free + root));
    return {static_cast<float>(L), fw::CSng(static_cast<double>(P) * eighth)};
}

bool Chain_Links(int mode) {
    if (mode != 1) return linksByAngle();
    const bool usable = finite(drive.P) && finite(drive.C) && finite(drive.z1) && finite(drive.z2) && drive.P > 0 &&
                        drive.C > 0 && drive.z1 >= 1 && drive.z2 >= 1;
    if (!usable) {
        fw::Msg_4("P", drive.P, "z1", drive.z1, "z2", drive.z2, "C", drive.C, kLinksTitle);
        return false;
    }
    const LinksAndCentre lc = linksForCentre(drive.P, drive.z1, drive.z2, drive.C);
    drive.L = lc.L;
    // C is both input and result, so the wanted distance must be set again before a repeat call
    // that should start from it.
    drive.C = lc.C;
    return true;
}

float outsideDiameter(float P, float z) {
    // Two teeth would put the tangent at 90 degrees, where it has no finite value; the negated
    // test also turns away NaN.
    if (!(z >= 3) || !finite(P)) return 0;
    return fw::CSng(P * (0.6 + 1 / fw::TanD(180 / static_cast<double>(z))));
}

void Chain_Drive_Calc() {
    ChainDrive& d = drive;
    d.Do1 = outsideDiameter(d.P, d.z1);
    d.Do2 = outsideDiameter(d.P, d.z2);
    d.tensionFromPower = quotient(6120.0 * d.kW, d.V);
    d.torqueAtEfficiency = quotient(static_cast<double>(d.Fd) * d.DpLoad, 2000.0 * d.e);
    d.meanCountLength = fw::CSng((static_cast<double>(d.Na) + d.Nb) / 200 * d.Lx);
    const double perTorque = static_cast<double>(d.DpLoad) / 20;
    d.lengthPerTorqueA = fw::CSng(quotient(static_cast<double>(d.Na) * d.e, perTorque) * static_cast<double>(d.Lx));
    d.lengthPerTorqueB = fw::CSng(quotient(static_cast<double>(d.Nb) * d.e, perTorque) * static_cast<double>(d.Lx));
    d.tensionWithSag = fw::CSng(static_cast<double>(d.Fd) * d.K + 2.1 * d.w * d.Cx * 0.14);
}

}  // namespace chain_drives
