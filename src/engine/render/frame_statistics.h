#pragma once

/// How much was drawn, outlines included.
struct FrameStatistics {
  int triangles = 0;
  int draws = 0;

  FrameStatistics& operator+=(const FrameStatistics& other) {
    triangles += other.triangles;
    draws += other.draws;
    return *this;
  }
};
