// The median of a run's figures; NaN when the run gave none.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

inline double Median(std::vector<double> v) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}
