#include "garden/screens/border_places.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

/// Enough to hold a fixed item where it is.
constexpr float kFixedWeight = 1e4f;

/// Items next to each other that push each other apart. They stand edge to edge, where they are moved least.
struct Run {
  /// Of each member's weight, and of its place less its distance from the first member, weighed.
  float weight = 0;
  float sum = 0;
  /// From the first member's place to the last's.
  float length = 0;
  float firstHalf = 0;
  float lastHalf = 0;
  int count = 0;

  float Start() const { return sum / weight; }
  float End() const { return Start() + length + lastHalf; }
  bool Overlaps(const Run& later) const { return later.Start() - later.firstHalf < End(); }
  void Take(const Run& later) {
    const float shift = length + lastHalf + later.firstHalf;
    sum += later.sum - later.weight * shift;
    weight += later.weight;
    length = shift + later.length;
    lastHalf = later.lastHalf;
    count += later.count;
  }
};

float End(const BorderPlaces::Item& item) {
  return item.place + item.halfLength;
}

BorderPlaces::Item Between(float from, float to) {
  return {(from + to) / 2, (to - from) / 2, true};
}

/// Where a heap ran into a wall, or into two, the free items step on past it, in order, so that none covers a
/// wall or another. The fixed ones are put back.
void StepPastWalls(const std::vector<BorderPlaces::Item>& items, const std::vector<BorderPlaces::Item>& walls,
                   std::vector<float>& places) {
  std::vector<size_t> order;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].fixed) {
      places[i] = items[i].place;
    } else {
      order.push_back(i);
    }
  }
  std::ranges::stable_sort(order, {}, [&](size_t i) { return places[i]; });
  float reached = -std::numeric_limits<float>::max();
  for (const size_t i : order) {
    const float half = items[i].halfLength;
    float place = std::max(places[i], reached + half);
    for (const BorderPlaces::Item& wall : walls) {
      if (std::abs(place - wall.place) < wall.halfLength + half) {
        place = End(wall) + half;
      }
    }
    places[i] = place;
    reached = place + half;
  }
}

}  // namespace

std::array<Vec2, 6> BorderPlaces::Corners() const {
  return {Vec2(0, half.y), half, Vec2(half.x, -half.y), -half, Vec2(-half.x, half.y), Vec2(0, half.y)};
}

float BorderPlaces::Along(Vec2 point) const {
  const std::array<Vec2, 6> corners = Corners();
  float best = std::numeric_limits<float>::max();
  float place = 0;
  float start = 0;
  for (size_t side = 0; side + 1 < corners.size(); ++side) {
    const Vec2 from = corners[side];
    const Vec2 step = corners[side + 1] - from;
    const float length = glm::length(step);
    const float share = Clamp01(glm::dot(point - from, step) / (length * length));
    const float distance = Distance(point, from + share * step);
    if (distance < best) {
      best = distance;
      place = start + share * length;
    }
    start += length;
  }
  return place;
}

Vec2 BorderPlaces::At(float place) const {
  float t = std::fmod(place, Length());
  if (t < 0) {
    t += Length();
  }
  const std::array<Vec2, 6> corners = Corners();
  for (size_t side = 0; side + 1 < corners.size(); ++side) {
    const Vec2 step = corners[side + 1] - corners[side];
    const float length = glm::length(step);
    if (t <= length) {
      return corners[side] + step * (t / length);
    }
    t -= length;
  }
  return corners.back();
}

std::vector<BorderPlaces::Item> BorderPlaces::Covered(const Rect& rect, float reach) const {
  const Vec2 low = rect.Min() - reach;
  const Vec2 high = rect.Max() + reach;
  const std::array<Vec2, 6> corners = Corners();
  std::vector<Item> covered;
  float start = 0;
  for (size_t side = 0; side + 1 < corners.size(); ++side) {
    const Vec2 from = corners[side];
    const Vec2 step = corners[side + 1] - from;
    const float length = glm::length(step);
    // The part of the side inside the grown rectangle, as shares of the side.
    float first = 0;
    float last = 1;
    for (int axis = 0; axis < 2; ++axis) {
      if (step[axis] == 0) {
        last = from[axis] < low[axis] || from[axis] > high[axis] ? -1 : last;
        continue;
      }
      const float a = (low[axis] - from[axis]) / step[axis];
      const float b = (high[axis] - from[axis]) / step[axis];
      first = std::max(first, std::min(a, b));
      last = std::min(last, std::max(a, b));
    }
    const float enters = start + first * length;
    const float leaves = start + last * length;
    // A stretch that goes on round a corner is one.
    if (first < last && !covered.empty() && first == 0 && End(covered.back()) >= start) {
      covered.back() = Between(covered.back().place - covered.back().halfLength, leaves);
    } else if (first < last) {
      covered.push_back(Between(enters, leaves));
    }
    start += length;
  }
  return covered;
}

std::vector<float> BorderPlaces::Spread(const std::vector<Item>& items) {
  // Fixed items with no room between them for another stand as one wall. One that would stand on a wall
  // goes to its nearer end first, so that none is caught inside.
  float widest = 0;
  std::vector<Item> walls;
  for (const Item& item : items) {
    if (item.fixed) {
      walls.push_back(item);
    } else {
      widest = std::max(widest, item.halfLength);
    }
  }
  std::ranges::sort(walls, {}, [](const Item& wall) { return wall.place - wall.halfLength; });
  std::vector<Item> joined;
  for (const Item& wall : walls) {
    if (!joined.empty() && wall.place - wall.halfLength < End(joined.back()) + 2 * widest) {
      joined.back() =
          Between(joined.back().place - joined.back().halfLength, std::max(End(joined.back()), End(wall)));
    } else {
      joined.push_back(wall);
    }
  }
  std::vector<float> wanted;
  for (const Item& item : items) {
    float place = item.place;
    for (const Item& wall : joined) {
      const float reach = wall.halfLength + item.halfLength;
      if (!item.fixed && std::abs(place - wall.place) < reach) {
        place = wall.place + (place < wall.place ? -reach : reach);
      }
    }
    wanted.push_back(place);
  }
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](size_t i) { return wanted[i]; });
  std::vector<Run> runs;
  for (const size_t i : order) {
    const Item& item = items[i];
    const float weight = item.fixed ? kFixedWeight : 1;
    runs.push_back({weight, weight * wanted[i], 0, item.halfLength, item.halfLength, 1});
    while (runs.size() > 1 && runs[runs.size() - 2].Overlaps(runs.back())) {
      const Run later = runs.back();
      runs.pop_back();
      runs.back().Take(later);
    }
  }
  std::vector<float> places(items.size());
  auto next = order.begin();
  for (const Run& run : runs) {
    float place = run.Start();
    for (int k = 0; k < run.count; ++k, ++next) {
      if (k > 0) {
        place += items[*(next - 1)].halfLength + items[*next].halfLength;
      }
      places[*next] = place;
    }
  }
  StepPastWalls(items, joined, places);
  return places;
}
