/*
 * One walk draws a canvas's tree and the other finds the object under a pixel. `SheetsOf` lists
 * the canvases, and `ShownChildren` stops at inner ones, so that each sheet is walked by itself.
 * Drawing hands the inherited look downwards, while the hit test goes through the same lists
 * backwards. A change to the order in one walk must be made in the other, or the pointer takes
 * something other than what is on top.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_brush.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace {

template <class T>
T* Running(const SceneObject& object) {
  T* component = object.Get<T>().Pointer();
  return component && component->IsRunning() ? component : nullptr;
}

/// The root and the canvases inside it, in the order in which they are drawn.
std::vector<Ref<Canvas>> SheetsOf(Canvas& root) {
  std::vector<Ref<Canvas>> sheets = root.Owner()->GetAllInChildren<Canvas>();
  std::erase_if(sheets, [](const Ref<Canvas>& sheet) { return !sheet->IsRunning(); });
  if (!sheets.empty()) {
    // The first place, the root's, stays out of the sort, so the root is drawn first even if an
    // inner canvas has a lower order. Equal orders keep the order in which they were found.
    std::stable_sort(sheets.begin() + 1, sheets.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
      return a->sortingOrder < b->sortingOrder;
    });
  }
  return sheets;
}

/// The children that belong to the same sheet as their parent.
std::vector<Ref<SceneObject>> ShownChildren(const SceneObject& object) {
  std::vector<Ref<SceneObject>> children = object.Children();
  std::erase_if(children,
                [](const Ref<SceneObject>& child) { return !child->IsActive() || child->Get<Canvas>(); });
  return children;
}

InheritedLook LookOf(const SceneObject& object, InheritedLook look) {
  if (const CanvasGroup* group = Running<CanvasGroup>(object)) {
    look.alpha *= group->alpha;
  }
  if (Control* control = Running<Control>(object)) {
    // A control that is interactable keeps the grey from above, so it cannot regain its colour
    // inside a greyed one.
    look.grey = control->IsInteractable() ? look.grey : 1;
    if (const Vec2 squash = control->Squash(); squash != Vec2(1)) {
      const Vec3 centre = object.TransformPoint({control->GetRect().LocalRect().Center(), 0});
      const Mat4 frame = Compose(centre, object.Rotation(), Vec3(1));
      // Scales about the control's centre along its own axes. With a squash of (0.96, 0.9), a
      // point 100 above the centre comes to 90. The warp from above stands on the left, so it
      // applies after this one.
      look.warp = look.warp * glm::scale(frame, Vec3(squash, 1)) * glm::inverse(frame);
    }
  }
  return look;
}

/// What an object gets from all of its ancestors.
InheritedLook LookAbove(const SceneObject& object) {
  const Ref<SceneObject> parent = object.Parent();
  return parent ? LookOf(*parent, LookAbove(*parent)) : InheritedLook{};
}

void DrawTree(const SceneObject& object, const InheritedLook& above, CanvasBrush& brush, DrawList& list) {
  const InheritedLook look = LookOf(object, above);
  // Leaves out everything below too, and returns before a clip is pushed, so pushes and pops stay
  // paired.
  if (look.alpha <= 0) {
    return;
  }
  if (Graphic* graphic = Running<Graphic>(object); graphic && graphic->GetColor().a > 0) {
    brush.Draw(*graphic, look);
  }
  for (const Ref<Drawable>& nested : object.GetAll<Drawable>()) {
    // A canvas is a drawable as well, but a group: it is drawn as a sheet and must not be nested
    // into one.
    if (nested->IsRunning() && !nested->IsGroup()) {
      list.AddNested(*nested);
    }
  }
  ClipMask* mask = Running<ClipMask>(object);
  if (mask) {
    list.PushClip(mask->GetRect().ScreenRect());
  }
  for (const Ref<SceneObject>& child : ShownChildren(object)) {
    DrawTree(*child, look, brush, list);
  }
  if (mask) {
    list.PopClip();
  }
}

bool LetsPointerThrough(const SceneObject& object) {
  const CanvasGroup* group = Running<CanvasGroup>(object);
  return group && !group->blocksPointer;
}

Ref<SceneObject> HitTree(Ref<SceneObject> object, Vec2 pixel) {
  // Gives up the whole branch, so a group further down cannot take the pointer back.
  if (LetsPointerThrough(*object)) {
    return nullptr;
  }
  if (ClipMask* mask = Running<ClipMask>(*object); mask && !mask->GetRect().ContainsScreenPoint(pixel)) {
    return nullptr;
  }
  const std::vector<Ref<SceneObject>> children = ShownChildren(*object);
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (const Ref<SceneObject> hit = HitTree(*child, pixel)) {
      return hit;
    }
  }
  // Asked after the children, because they are drawn over it.
  Graphic* graphic = Running<Graphic>(*object);
  const bool isHit = graphic && graphic->IsHittable() && graphic->GetRect().ContainsScreenPoint(pixel) &&
                     graphic->AcceptsPointer(pixel);
  return isHit ? object : nullptr;
}

}  // namespace

void DrawCanvas(Canvas& root, DrawList& list) {
  CanvasBrush brush(list);
  for (const Ref<Canvas>& sheet : SheetsOf(root)) {
    // An inner canvas is not reached through its parents here, so their fades, greyness and
    // squashes are gathered by climbing.
    DrawTree(*sheet->Owner(), LookAbove(*sheet->Owner()), brush, list);
  }
}

Ref<SceneObject> HitCanvas(Canvas& root, Vec2 pixel) {
  const std::vector<Ref<Canvas>> sheets = SheetsOf(root);
  for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
    if (const Ref<SceneObject> hit = HitTree((*sheet)->Owner(), pixel)) {
      return hit;
    }
  }
  return nullptr;
}
