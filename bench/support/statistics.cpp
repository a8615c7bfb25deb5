// Small summaries of measured values.
#include "support/statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// Reduces a set of measured values to one number, with 0.0 for an empty set.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(fraction * static_cast<double>(values.size()));
    // Ten values at 0.95 give rank 10, index 9; a fraction of 0 is raised to rank 1, so the
    // subtraction can't wrap.
    const size_t index = static_cast<size_t>(std::max(rank, 1.0)) - 1;
    return values[std::min(index, values.size() - 1)];
}

double Mean(const std::vector<double>& values) {
    if (values.empty()) {
        return 0.0;
    }
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}
