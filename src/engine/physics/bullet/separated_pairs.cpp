/*
 * Puts a cheap test in front of Bullet's general search between two convex shapes. The algorithm
 * of a lasting pair keeps an axis found after a search that gave no contact; the next call
 * measures the gap along it and returns early if that is wide enough, and otherwise searches again
 * and renews or drops the axis. The constructor registers a maker with the dispatcher for the
 * kinds of pair concerned, so it must run before the pairs are made.
 */
#include "engine/physics/bullet/separated_pairs.h"

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <array>

namespace {

const btConvexShape& ConvexOf(const btCollisionObjectWrapper& wrapper) {
  return static_cast<const btConvexShape&>(*wrapper.getCollisionShape());
}

class Algorithm : public btConvexConvexAlgorithm {
 public:
  Algorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
            const btCollisionObjectWrapper* b, const CreateFunc& general)
      : btConvexConvexAlgorithm(info.m_manifold, info, a, b, general.m_pdSolver,
                                general.m_numPerturbationIterations,
                                general.m_minimumPointsPerturbationThreshold),
        ownsManifold(info.m_manifold == nullptr) {}

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* result) override {
    if (!ownsManifold) {
      // A part of a larger shape, such as one triangle of a mesh, which is met afresh every time.
      btConvexConvexAlgorithm::processCollision(a, b, info, result);
      return;
    }
    // Null until the first full search, in which the base class makes its manifold.
    auto* manifold = const_cast<btPersistentManifold*>(getManifold());
    if (manifold && hasAxis) {
      const btScalar reach =
          manifold->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold;
      if (GapAlong(*a, *b, a->getWorldTransform().getBasis() * axisInA) > reach) {
        // What the search would end with: no new point, and the old ones dropped as they part.
        result->setPersistentManifold(manifold);
        result->refreshContactPoints();
        return;
      }
    }
    btConvexConvexAlgorithm::processCollision(a, b, info, result);
    manifold = const_cast<btPersistentManifold*>(getManifold());
    // Touching shapes have no gap to remember. FindAxis still sees the old `hasAxis`, so the last
    // axis serves as its first guess.
    hasAxis = manifold && manifold->getNumContacts() == 0 && FindAxis(*a, *b);
  }

 private:
  /// How far apart the two shapes are at least, skins included, by their extents along `axis` (from A to B).
  static btScalar GapAlong(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b,
                           const btVector3& axis) {
    // Along any unit axis the gap is at most the true distance, so an outdated axis can cost a
    // needless search but cannot hide a contact.
    const btConvexShape& shapeA = ConvexOf(a);
    const btConvexShape& shapeB = ConvexOf(b);
    const btTransform& placeA = a.getWorldTransform();
    const btTransform& placeB = b.getWorldTransform();
    // Multiplying by the basis from the right applies its inverse, which turns the axis into the
    // shape's own frame.
    const btVector3 farA =
        placeA(shapeA.localGetSupportVertexWithoutMarginNonVirtual(axis * placeA.getBasis()));
    const btVector3 nearB =
        placeB(shapeB.localGetSupportVertexWithoutMarginNonVirtual(-axis * placeB.getBasis()));
    // The supports leave out the margins, so both come off here: cores 0.06 apart with skins of
    // 0.015 leave a gap of 0.03.
    return axis.dot(nearB - farA) - shapeA.getMarginNonVirtual() - shapeB.getMarginNonVirtual();
  }

  /// The direction from A's nearest point to B's, kept in A's frame so that it turns with A.
  bool FindAxis(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
    const btTransform& placeA = a.getWorldTransform();
    const btTransform& placeB = b.getWorldTransform();
    btGjkEpaSolver2::sResults found;
    const btVector3 guess = hasAxis ? placeA.getBasis() * axisInA : placeB.getOrigin() - placeA.getOrigin();
    if (!btGjkEpaSolver2::Distance(&ConvexOf(a), placeA, &ConvexOf(b), placeB, guess, found)) {
      return false;
    }
    const btVector3 apart = found.witnesses[1] - found.witnesses[0];
    constexpr btScalar kShortest = 1e-4f;
    // Points this close give a direction made mostly of rounding error.
    if (apart.length2() < kShortest * kShortest) {
      return false;
    }
    axisInA = apart.normalized() * placeA.getBasis();
    return true;
  }

  bool ownsManifold;
  bool hasAxis = false;
  btVector3 axisInA;
};

/// The kinds of shape that a body can have on its own.
constexpr std::array kConvexKinds = {
    BOX_SHAPE_PROXYTYPE,  CONVEX_HULL_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,      CAPSULE_SHAPE_PROXYTYPE,
    CONE_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE,    MULTI_SPHERE_SHAPE_PROXYTYPE};

}  // namespace

struct SeparatedPairs::Maker : btCollisionAlgorithmCreateFunc {
  explicit Maker(const btConvexConvexAlgorithm::CreateFunc& general) : general(general) {}

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    // The dispatcher frees this memory itself, so the algorithm is built in place.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
    return new (memory) Algorithm(info, a, b, general);
  }

  // Belongs to the configuration, which must outlive the maker.
  const btConvexConvexAlgorithm::CreateFunc& general;
};

int SeparatedPairs::AlgorithmSize() {
  return static_cast<int>(sizeof(Algorithm));
}

SeparatedPairs::SeparatedPairs(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration) {
  btCollisionAlgorithmCreateFunc* general =
      configuration.getCollisionAlgorithmCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE);
  maker = std::make_unique<Maker>(static_cast<const btConvexConvexAlgorithm::CreateFunc&>(*general));
  for (const int one : kConvexKinds) {
    for (const int other : kConvexKinds) {
      // Pairs with an algorithm of their own keep it, such as two boxes in Bullet's default
      // configuration.
      if (configuration.getCollisionAlgorithmCreateFunc(one, other) == general) {
        // The dispatcher keeps a plain pointer, so this object must live as long as the dispatcher
        // makes algorithms.
        dispatcher.registerCollisionCreateFunc(one, other, maker.get());
      }
    }
  }
}

SeparatedPairs::~SeparatedPairs() = default;
