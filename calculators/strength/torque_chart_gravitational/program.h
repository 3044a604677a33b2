#pragma once
#include "fw/program.h"
#include "torque_chart/torque_chart.h"

// torque_chart_gravitational: its name, its framework variant and its unit edition
// of the torque-diameter chart.
namespace torque_chart_gravitational {

inline constexpr fw::Program kProgram{"torque_chart_gravitational", fw::kStandardVariant};
inline constexpr const torque_chart::ChartEdition& kEdition = torque_chart::kGravitationalChart;

}  // namespace torque_chart_gravitational
