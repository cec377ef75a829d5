#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/lists.h"
#include "foundation/common/custom_behaviour.h"
#include "foundation/common/editor_actions.h"
#include "geometry/road/sweep_builder.h"

class LineTool;

/// What a road's surface and its collider share: each keeps one child object for each stretch of the road.
class RoadSweep : public CustomBehaviour {
 public:
  void Describe(Fields& fields) override;
  void OnValueChanged() override { SetMesh(); }
  /// Gives every child a new mesh. With no road, or one of fewer than two points, nothing changes.
  virtual void SetMesh() = 0;

 protected:
  void OnFirstFrame() override { SetMesh(); }

  /// Each gap begins another stretch, which may stay empty.
  std::optional<std::vector<Stretch>> Stretches();

  /// Leaves `count` children with a T in the list. Surplus ones go from its front.
  template <class T>
  void KeepChildren(std::vector<Ref<T>>& parts, size_t count, const std::string& name) {
    std::erase(parts, nullptr);
    for (const Ref<SceneObject>& child : Owner()->Children()) {
      const Ref<T> part = child->Get<T>();
      if (part && !child->IsDoomed() && !Contains(parts, part)) {
        parts.push_back(part);
      }
    }
    while (parts.size() > count) {
      // It lasts until the end of the frame, but must not show or collide meanwhile. Switched off, it needs
      // no clearing of its mesh.
      parts.front()->Owner()->SetActive(false);
      EditorActions::DestroyImmidiate(parts.front()->Owner());
      parts.erase(parts.begin());
    }
    while (parts.size() < count) {
      parts.push_back(SceneObject::Create(name, Owner())->Add<T>());
    }
    for (const Ref<T>& part : parts) {
      MarkAsGenerated(part->Owner());
    }
  }

  Ref<LineTool> lineTool;

 private:
  static void MarkAsGenerated(Ref<SceneObject> child);
};
