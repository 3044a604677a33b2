#pragma once
#include <cstdint>
#include <string>

#include "fw/table.h"

// Durations split into hours, minutes and seconds, and the clock values.
namespace fw {

// Hours, minutes and seconds of the last Sec_HMS, elements 1..3.
extern Table1<float> HMS_Tbl;

// Splits whole seconds (s taken toward zero) into HMS_Tbl(1..3).
void Sec_HMS(double s);
// text + " =" + the duration in the form with sign blank: " 45 秒",
// " 1 分  5 秒" or " 1 時間  0 分  0 秒" as the duration needs.
std::string Str_HMS(const std::string& text, int32_t s);
// Seconds since midnight (single precision, with the fraction).
float Now_Sec();
// Days since 1899-12-30 with the time of day as fraction.
double Abs_Day();

}  // namespace fw
