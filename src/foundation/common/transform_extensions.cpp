/*
 * Sets the poses of scene objects and walks through their children. The child functions share one
 * walk, `DoActionOnChildren`, and so visit in the same order, and none of them includes the object
 * itself. Callers must pass objects that exist, as the refs are used without a test.
 */
#include "foundation/common/transform_extensions.h"

void TransformExtensions::ResetLocal(Ref<SceneObject> object, Vec3 pos) {
  object->SetLocalPosition(pos);
  object->SetLocalRotation(Quat());
  object->SetLocalScale(Vec3(1));
}

void TransformExtensions::ResetWorld(Ref<SceneObject> object) {
  object->SetPosition(Vec3(0));
  object->SetRotation(Quat());
  // With a local scale of one, the world scale read next is what the ancestors contribute. If that
  // is (2, 4, 1), the local scale becomes (0.5, 0.25, 1) and the two cancel out.
  object->SetLocalScale(Vec3(1));
  const Vec3 inherited = object->WorldScale();
  // Nothing undoes an ancestor's scale of zero.
  const auto undo = [](float scale) { return scale == 0 ? 1.0f : 1 / scale; };
  object->SetLocalScale({undo(inherited.x), undo(inherited.y), undo(inherited.z)});
}

void TransformExtensions::Lerp(Ref<SceneObject> object, Ref<SceneObject> fromTr, Ref<SceneObject> toTr,
                               float time, bool scale) {
  // The leading `::` is needed to reach the maths function, which this class's own `Lerp` hides.
  object->SetPosition(::Lerp(fromTr->Position(), toTr->Position(), time));
  object->SetRotation(::Lerp(fromTr->Rotation(), toTr->Rotation(), time));
  if (scale) {
    // Local scales are blended, so the scales of the three objects' parents are not taken into
    // account.
    object->SetLocalScale(::Lerp(fromTr->LocalScale(), toTr->LocalScale(), time));
  }
}

std::vector<Ref<SceneObject>> TransformExtensions::GetAllChildren(Ref<SceneObject> object, bool recursive) {
  std::vector<Ref<SceneObject>> children;
  const auto collect = [&](Ref<SceneObject> child) { children.push_back(child); };
  DoActionOnChildren(object, collect, recursive);
  return children;
}

std::vector<Ref<SceneObject>> TransformExtensions::GetChildrenWithTag(Ref<SceneObject> object,
                                                                      std::string_view tag) {
  std::vector<Ref<SceneObject>> children = GetAllChildren(object, true);
  // The whole tree is listed before it is filtered, so a match is found even below a child with
  // another tag.
  std::erase_if(children, [tag](Ref<SceneObject> child) { return child->Tag() != tag; });
  return children;
}

void TransformExtensions::ActionOnChildren(Ref<SceneObject> object, const ChildAction& action,
                                           bool recursive) {
  DoActionOnChildren(object, action, recursive);
}

void TransformExtensions::DoActionOnChildren(Ref<SceneObject> object, const ChildAction& action,
                                             bool recursive) {
  // For children A and B, where A holds A1, A1 holds A2 and B holds B1, the order is A, B, A1, A2,
  // B1.
  for (const Ref<SceneObject>& child : object->Children()) {
    action(child);
  }
  if (recursive) {
    for (const Ref<SceneObject>& child : object->Children()) {
      DoActionOnChildren(child, action, true);
    }
  }
}
