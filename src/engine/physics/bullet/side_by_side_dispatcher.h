#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

/// Finds the contacts of the pairs that the broad phase gives on several threads at once, where that is safe:
/// a pair of two convex shapes that has its manifold already writes to nothing but that manifold. The other
/// pairs, those met for the first time and those with a compound or a mesh, take algorithms and manifolds
/// from pools that all pairs share, so they are done first on the calling thread and in the pairs' order. The
/// manifolds are then made in the same order as one thread would make them, the solver meets them in that
/// order, and every step comes out the same.
class SideBySideDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;

  void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                 btDispatcher* dispatcher) override;

 private:
  bool CanGoSideBySide(const btBroadphasePair& pair);

  std::vector<btBroadphasePair*> sideBySide;
  btManifoldArray manifolds;
};
