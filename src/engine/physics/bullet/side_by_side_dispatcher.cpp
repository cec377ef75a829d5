#include "engine/physics/bullet/side_by_side_dispatcher.h"

#include "engine/core/side_by_side.h"

namespace {

/// Fewer pairs than this are all searched before a sleeping helper could wake, which takes about as long.
constexpr size_t kFewestPairsSideBySide = 32;

/// Bullet calls these from within a pair's search, so a pair could no longer be searched apart from the
/// others.
bool ContactCallbacksAreSet() {
  return gContactAddedCallback != nullptr || gContactProcessedCallback != nullptr ||
         gContactDestroyedCallback != nullptr || gContactStartedCallback != nullptr ||
         gContactEndedCallback != nullptr;
}

bool IsConvex(const btBroadphaseProxy* proxy) {
  return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getCollisionShape()->isConvex();
}

}  // namespace

void SideBySideDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairCache,
                                                     const btDispatcherInfo& info, btDispatcher* dispatcher) {
  if (info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE || info.m_deterministicOverlappingPairs ||
      getNearCallback() != defaultNearCallback || ContactCallbacksAreSet()) {
    btCollisionDispatcher::dispatchAllCollisionPairs(pairCache, info, dispatcher);
    return;
  }
  sideBySide.clear();
  btBroadphasePairArray& pairs = pairCache->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    if (CanGoSideBySide(pairs[i])) {
      sideBySide.push_back(&pairs[i]);
    } else {
      defaultNearCallback(pairs[i], *this, info);
    }
  }
  const auto search = [this, &info](size_t index) { defaultNearCallback(*sideBySide[index], *this, info); };
  if (sideBySide.size() < kFewestPairsSideBySide) {
    for (size_t index = 0; index < sideBySide.size(); ++index) {
      search(index);
    }
  } else {
    RunSideBySide(sideBySide.size(), search);
  }
}

bool SideBySideDispatcher::CanGoSideBySide(const btBroadphasePair& pair) {
  if (pair.m_algorithm == nullptr || !IsConvex(pair.m_pProxy0) || !IsConvex(pair.m_pProxy1)) {
    return false;
  }
  manifolds.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds);
  return manifolds.size() == 1;
}
