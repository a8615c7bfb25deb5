// Small summaries of measured values for the benchmarks' counters.
#pragma once

#include <vector>

// The value below which `fraction` (0..1) of `values` lie, by nearest rank; 0 for no values.
double Percentile(std::vector<double> values, double fraction);
double Mean(const std::vector<double>& values);
