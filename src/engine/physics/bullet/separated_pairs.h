#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

/// Gives each pair of convex shapes a memory of the direction that last kept them apart. While the gap along
/// it still exceeds the reach of contacts, the pair is passed over without a search for its closest points,
/// which costs several times more even when the answer is "none". Among a pile of pieces in a box, most pairs
/// that the broad phase finds are such near misses.
class SeparatedPairs {
 public:
  /// What Bullet's pool of pair algorithms must make room for.
  static int AlgorithmSize();

  /// Takes over the pairs that the configuration gives to its general convex algorithm.
  SeparatedPairs(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration);
  SeparatedPairs(const SeparatedPairs&) = delete;
  SeparatedPairs& operator=(const SeparatedPairs&) = delete;
  ~SeparatedPairs();

 private:
  struct Maker;

  std::unique_ptr<Maker> maker;
};
