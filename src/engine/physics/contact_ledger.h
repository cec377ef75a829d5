#pragma once

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/object_number.h"
#include "engine/physics/physics_settings.h"

/// A running collider during a step, and the body that it belongs to, if any.
template <class ColliderKind, class BodyKind>
struct StepCollider {
  ColliderKind* collider = nullptr;
  BodyKind* body = nullptr;
  int layer = 0;

  bool IsDynamic() const { return body && !body->IsKinematic(); }
};

/// Remembers which colliders touched in the step before, and tells the listeners what has begun, goes on and
/// has ended.
template <class ColliderKind, class Vector, class Listener>
class ContactLedger {
 public:
  /// `normal` points from `second` to `first`. A pair that is already noted for this step is passed over.
  void NoteCollision(Ref<ColliderKind> first, Ref<ColliderKind> second, Vector point, Vector normal) {
    Note({first, second, false, point, normal});
  }

  /// Notes the trigger contacts among StepColliders. `overlap` is asked, by their places in `entries`, only
  /// about pairs that may touch.
  template <class Entry, class Overlap>
  void NoteTriggers(const std::vector<Entry>& entries, Overlap overlap) {
    const PhysicsSettings& settings = PhysicsSettings::Get();
    for (size_t first = 0; first < entries.size(); ++first) {
      const Entry& trigger = entries[first];
      if (!trigger.collider->isTrigger) {
        continue;
      }
      for (size_t second = 0; second < entries.size(); ++second) {
        const Entry& other = entries[second];
        if (trigger.body != other.body && settings.Touch(trigger.layer, other.layer) &&
            overlap(first, second)) {
          Note({trigger.collider, other.collider, true});
        }
      }
    }
  }

  /// Ends the step. Listeners may change anything.
  void Deliver() {
    Settle(current);
    const Step before = std::exchange(previous, std::exchange(current, {}));
    const Step now = previous;
    for (const Touch& touch : before.touches) {
      if (!now.Has(touch.Key())) {
        TellBoth(touch, ContactPhase::Exit);
      }
    }
    for (const Touch& touch : now.touches) {
      TellBoth(touch, before.Has(touch.Key()) ? ContactPhase::Stay : ContactPhase::Enter);
    }
  }

 private:
  using PairKey = std::tuple<uint64_t, uint64_t, bool>;

  struct Touch {
    Ref<ColliderKind> first;
    Ref<ColliderKind> second;
    bool isTrigger = false;
    Vector point;
    Vector normal;

    PairKey Key() const {
      const uint64_t a = NumberOf(first.Id());
      const uint64_t b = NumberOf(second.Id());
      return {std::min(a, b), std::max(a, b), isTrigger};
    }
  };

  /// Kept flat, since a step notes a hundred or so touches, and a tree would allocate for each.
  struct Step {
    std::vector<Touch> touches;
    /// Their keys, sorted, once the step is settled.
    std::vector<PairKey> pairs;

    bool Has(const PairKey& key) const { return std::ranges::binary_search(pairs, key); }
  };

  void Note(const Touch& touch) { current.touches.push_back(touch); }

  /// Keeps the first touch noted of each pair, in the order noted.
  static void Settle(Step& step) {
    std::vector<std::pair<PairKey, size_t>> byKey;
    byKey.reserve(step.touches.size());
    for (size_t index = 0; index < step.touches.size(); ++index) {
      byKey.emplace_back(step.touches[index].Key(), index);
    }
    // Among equal keys, the earliest index comes first.
    std::ranges::sort(byKey);
    std::vector<bool> first(step.touches.size(), false);
    for (size_t at = 0; at < byKey.size(); ++at) {
      if (at == 0 || byKey[at].first != byKey[at - 1].first) {
        first[byKey[at].second] = true;
        step.pairs.push_back(byKey[at].first);
      }
    }
    std::vector<Touch> kept;
    kept.reserve(step.pairs.size());
    for (size_t index = 0; index < step.touches.size(); ++index) {
      if (first[index]) {
        kept.push_back(step.touches[index]);
      }
    }
    step.touches = std::move(kept);
  }

  static void TellBoth(const Touch& touch, ContactPhase phase) {
    TellFirst(touch, phase);
    TellFirst({touch.second, touch.first, touch.isTrigger, touch.point, -touch.normal}, phase);
  }

  static void TellFirst(const Touch& touch, ContactPhase phase) {
    if (!touch.first || !touch.second) {
      return;
    }
    const Ref<SceneObject> own = touch.first->Owner();
    const auto body = touch.first->AttachedBody();
    Tell(own, touch, phase);
    if (body && body->Owner() != own) {
      Tell(body->Owner(), touch, phase);
    }
  }

  static void Tell(Ref<SceneObject> object, const Touch& touch, ContactPhase phase) {
    if (!object->IsActiveInHierarchy()) {
      return;
    }
    object->Notify<Listener>([&](Listener& listener) {
      if (touch.isTrigger) {
        listener.OnTriggerContact(touch.second, phase);
      } else {
        listener.OnCollisionContact({touch.second, touch.point, touch.normal}, phase);
      }
    });
  }

  Step previous;
  Step current;
};
