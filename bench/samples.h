#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

/// Repeated measurements of one thing. With none, every figure is 0.
class Samples {
 public:
  void Add(double value) { sorted.insert(std::ranges::upper_bound(sorted, value), value); }

  /// The least value that this share of them do not exceed.
  double Percentile(double share) const {
    return sorted.empty() ? 0 : sorted[static_cast<size_t>(std::ceil(share * Count())) - 1];
  }
  double Median() const { return Percentile(0.5); }
  double Max() const { return Percentile(1); }
  double Mean() const { return sorted.empty() ? 0 : std::reduce(sorted.begin(), sorted.end()) / Count(); }

 private:
  double Count() const { return static_cast<double>(sorted.size()); }

  std::vector<double> sorted;
};

/// Two decimals are more than any figure here can be trusted to.
inline double Rounded(double figure) {
  return std::round(figure * 100) / 100;
}
