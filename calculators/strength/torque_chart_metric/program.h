#pragma once
#include "fw/program.h"
#include "torque_chart/torque_chart.h"

// torque_chart_metric: its name, its framework variant and its unit edition
// of the torque-diameter chart.
namespace torque_chart_metric {

inline constexpr fw::Program kProgram{"torque_chart_metric", fw::kStandardVariant};
inline constexpr const torque_chart::ChartEdition& kEdition = torque_chart::kMetricChart;

}  // namespace torque_chart_metric
