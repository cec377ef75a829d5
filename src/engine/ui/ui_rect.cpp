/*
 * Works out a rectangle from its parent's and keeps the object's position in step with it. Sizes
 * are computed on demand up the chain of parents, while positions are written to the object by
 * PlaceInParent. That method also works the other way: a position that differs from `placedAt` was
 * set by code, and becomes the new offset. Methods that change what the position depends on must
 * therefore settle such a move first.
 */
#include "engine/ui/ui_rect.h"

#include <glm/common.hpp>
#include <limits>

#include "engine/scene/running_set.h"
#include "engine/ui/canvas.h"

namespace {

RunningSet<UiRect> runningRects;

template <class Project>
Rect Around(const std::array<Vec3, 4>& corners, Project project) {
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high(std::numeric_limits<float>::lowest());
  for (const Vec3& corner : corners) {
    const Vec2 point = project(corner);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::FromCorners(low, high);
}

}  // namespace

void UiRect::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("anchor", anchor);
  fields.Value("margins", margins);
  fields.Value("pivot", pivot);
  fields.Value("offset", offset);
  fields.Value("size", size);
  fields.Value("ignoresLayout", ignoresLayout);
  // Never authored. Listed so that a copy does not take its original's position for a move.
  fields.Value("placedAt", placedAt);
}

void UiRect::SetAnchors(Anchors value) {
  // Takes in a move by code while the old anchors still hold. Otherwise the call below would take
  // it for a move under the new ones and would not place the object.
  Place();
  anchor = value;
  PlaceInParent();
}

void UiRect::SetPivot(Vec2 value) {
  Place();
  pivot = value;
  PlaceInParent();
}

Vec2 UiRect::Offset() {
  // Code may have moved the object since the last placing.
  PlaceInParent();
  return offset;
}

void UiRect::SetOffset(Vec2 value) {
  offset = value;
  // Marks the current position as known, so that Place applies the new offset instead of
  // overwriting it with a move.
  placedAt = Vec2(Owner()->LocalPosition());
  Place();
}

Vec2 UiRect::Size() const {
  if (anchor.min == anchor.max) {
    return size;
  }
  // With anchors that span 800 and an extra size of -20, this is 780.
  return AnchorRect().Size() + size;
}

void UiRect::SetSize(Vec2 value) {
  // No placing is needed: the pivot's position does not depend on the object's own size.
  size = value - AnchorRect().Size();
}

void UiRect::SetLowerLeftOffset(Vec2 value) {
  // With pivot 0.5, offset 0 and size 100, the corner is at -50. Setting -30 gives a change of 20,
  // so size 80 and offset 10: the corners are at -30 and, as before, 50.
  const Vec2 change = value - (Offset() - size * pivot);
  size -= change;
  SetOffset(offset + change * (1.0f - pivot));
}

void UiRect::SetUpperRightOffset(Vec2 value) {
  const Vec2 change = value - (Offset() + size * (1.0f - pivot));
  size += change;
  SetOffset(offset + change * pivot);
}

void UiRect::StretchOverParent() {
  anchor = Anchors::Stretch();
  margins = {};
  size = {};
  // Offset 0 covers the parent whatever the pivot, since the origin is taken at the same fraction
  // of the anchors.
  SetOffset({});
}

Rect UiRect::LocalRect() const {
  const Vec2 whole = Size();
  // The pivot is the origin: 0.5 of a width of 100 runs from -50 to 50.
  return Rect::FromCorners(-pivot * whole, (1.0f - pivot) * whole);
}

std::array<Vec3, 4> UiRect::WorldCorners() {
  Place();
  const Rect rect = LocalRect();
  const Vec2 low = rect.Min();
  const Vec2 high = rect.Max();
  const SceneObject& object = *Owner();
  return {object.TransformPoint({low, 0}), object.TransformPoint({low.x, high.y, 0}),
          object.TransformPoint({high, 0}), object.TransformPoint({high.x, low.y, 0})};
}

Rect UiRect::BoundsIn(UiRect& space) {
  space.Place();
  return Around(WorldCorners(),
                [&](Vec3 corner) { return Vec2(space.Owner()->InverseTransformPoint(corner)); });
}

Rect UiRect::ScreenRect() {
  const Ref<Canvas> canvas = RootCanvas();
  if (!canvas) {
    return {};
  }
  return Around(WorldCorners(), [&](Vec3 corner) { return canvas->WorldToScreen(corner); });
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 pixel) {
  const Ref<Canvas> canvas = RootCanvas();
  const std::optional<Ray> ray = canvas ? canvas->RayThrough(pixel) : std::nullopt;
  if (!ray) {
    return std::nullopt;
  }
  Place();
  const SceneObject& object = *Owner();
  const Vec3 scale = object.WorldScale();
  const std::optional<float> reach = Plane::Through(object.Position(), object.Forward()).Raycast(*ray);
  // A scale of 0 cannot be undone to get back to local space.
  if (!reach || scale.x == 0 || scale.y == 0) {
    return std::nullopt;
  }
  return Vec2(object.InverseTransformPoint(ray->PointAt(*reach)));
}

Vec2 UiRect::LocalToScreen(Vec2 local) {
  Place();
  const Ref<Canvas> canvas = RootCanvas();
  return canvas ? canvas->WorldToScreen(Owner()->TransformPoint({local, 0})) : Vec2(0);
}

bool UiRect::ContainsScreenPoint(Vec2 pixel) {
  const std::optional<Vec2> local = ScreenToLocal(pixel);
  // Tested in local space, so a turned rectangle is hit by its true shape and not by its bounds.
  return local && LocalRect().Contains(*local);
}

Ref<UiRect> UiRect::ParentRect() const {
  const Ref<SceneObject> parent = Owner()->Parent();
  // The parent is looked up again after the object has moved to another one.
  if (!knownParent || knownParent->Owner() != parent) {
    knownParent = parent ? parent->Get<UiRect>() : nullptr;
  }
  return knownParent;
}

Ref<Canvas> UiRect::RootCanvas() const {
  const Ref<Canvas> nearest = Owner()->GetInParent<Canvas>();
  return nearest ? nearest->Root() : nullptr;
}

void UiRect::Place() {
  if (const Ref<UiRect> parent = ParentRect()) {
    parent->Place();
  }
  PlaceInParent();
}

void UiRect::PlaceAll() {
  // Any order will do, because a rectangle's place depends on its parent's size and not on its
  // parent's position.
  for (UiRect* rect : runningRects.Members()) {
    rect->PlaceInParent();
  }
}

void UiRect::OnEnable() {
  runningRects.Add(this);
  PlaceInParent();
}

void UiRect::OnDisable() {
  runningRects.Remove(this);
}

Rect UiRect::AnchorRect() const {
  const Ref<UiRect> parent = ParentRect();
  if (!parent) {
    // Without a parent the anchors shrink to the origin, so `offset` is the local position and
    // `size` the whole size.
    return {};
  }
  const Rect room = margins.Inset(parent->LocalRect());
  // In a room from -400 to 400, anchors 0.25 and 0.75 mark out -200 to 200.
  return Rect::FromCorners(room.Min() + room.Size() * anchor.min, room.Min() + room.Size() * anchor.max);
}

void UiRect::PlaceInParent() {
  const Rect anchors = AnchorRect();
  const Vec2 origin = anchors.Min() + anchors.Size() * pivot;
  SceneObject& object = *Owner();
  const Vec3 position = object.LocalPosition();
  // With origin 10 and offset 5 the object is at 15. If code moves it to 40, the offset becomes 30
  // and the object stays. If the origin later shifts to 20, the object goes to 50.
  if (Vec2(position) != placedAt) {
    placedAt = Vec2(position);
    offset = placedAt - origin;
    return;
  }
  // Rounding alone must not nudge a position that code has set.
  constexpr float kSlack = 1e-3f;
  const Vec2 wanted = origin + offset;
  if (std::abs(wanted.x - placedAt.x) > kSlack || std::abs(wanted.y - placedAt.y) > kSlack) {
    // Must equal what is written to the object, or the next call would see a move. Depth is left
    // as it was.
    placedAt = wanted;
    object.SetLocalPosition({wanted, position.z});
  }
}
