#pragma once

#include <vector>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "foundation/effects/pooled_object.h"

/// Keeps copies of a template for use again, and makes more when it runs out. T is a PooledObject. The
/// scene owns the copies; each is either idle, under `pivot`, or in use.
template <class T>
class ObjectPool {
 public:
  /// With `changePivot`, a copy moves to the top of the scene while it is in use.
  ObjectPool(Ref<T> prefab, int startCount, Ref<SceneObject> pivot, bool changePivot)
      : prefab(prefab), pivot(pivot), changePivot(changePivot) {
    for (int i = 0; i < startCount; ++i) {
      unusedObjects.push_back(CreateObj());
    }
  }

  /// The copy that has been idle longest.
  Ref<T> GetObject() {
    ForgetDestroyed(unusedObjects);
    if (unusedObjects.empty()) {
      unusedObjects.push_back(CreateObj());
    }
    const Ref<T> obj = unusedObjects.front();
    unusedObjects.erase(unusedObjects.begin());
    usedObjects.push_back(obj);
    if (changePivot) {
      obj->Owner()->SetParent(nullptr);
    }
    obj->OnInitPoolObj();
    return obj;
  }

  /// Adopts an object that is not the pool's own. One that is idle already keeps its place in the queue.
  void ReturnObject(Ref<T> obj) {
    const bool isIdle = Contains(unusedObjects, obj);
    if (!RemoveFirst(usedObjects, obj)) {
      LogError(isIdle ? "Returned object already in unused?"
                      : "Returned object does not belong to this pool?");
    }
    obj->Owner()->SetParent(pivot);
    obj->OnReturnedPoolObj();
    if (!isIdle) {
      unusedObjects.push_back(obj);
    }
  }

  /// From the last that was handed out to the first.
  void ForceReturnAllObjects() {
    ForgetDestroyed(usedObjects);
    while (!usedObjects.empty()) {
      ReturnObject(usedObjects.back());
    }
  }

  const std::vector<Ref<T>>& UnusedObjects() const { return unusedObjects; }
  const std::vector<Ref<T>>& UsedObjects() const { return usedObjects; }

 private:
  Ref<T> CreateObj() {
    const Ref<T> obj = Instantiate(prefab, pivot);
    obj->OnReturnedPoolObj();
    return obj;
  }

  /// A borrower may have put a copy under an object that has since been destroyed.
  static void ForgetDestroyed(std::vector<Ref<T>>& objects) {
    std::erase_if(objects, [](const Ref<T>& obj) { return !obj; });
  }

  Ref<T> prefab;
  Ref<SceneObject> pivot;
  std::vector<Ref<T>> unusedObjects;
  std::vector<Ref<T>> usedObjects;
  bool changePivot;
};
