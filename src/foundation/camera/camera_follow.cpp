/*
 * Moves an orthographic camera in the physics step so that a target and its companions stay in a
 * chosen part of the screen. Follow works from the area to show, to that area in the screen's
 * shape, to the whole screen around it, and then eases the camera there. ApplyLocks blends the
 * locked views over that result, and only then are body and camera written. Locks are added from
 * outside at any time and removed once they no longer hold.
 */
#include "foundation/camera/camera_follow.h"

#include <algorithm>

#include "engine/physics/rigid_body_2d.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/guide_lines.h"
#include "shell/game/game_settings.h"

namespace {

// The z for Snap, as the body's position has only x and y.
constexpr float kSnapDepth = -10;

}  // namespace

void CameraFollow::Describe(Fields& fields) {
  fields.Value("target", target);
  fields.Value("altTargets", altTargets);
  fields.Value("targetRadius", targetRadius);
  fields.Value("center", center);
  fields.Value("targetArea", targetArea);
  fields.Value("ceilingHeight", ceilingHeight);
  fields.Value("cam", cam);
  fields.Value("rb2d", rb2d);
}

void CameraFollow::Check(Problems& problems) {
  // ScreenAround divides by both sides, so neither may be zero; above 1, the area would be larger
  // than the screen.
  if (std::min(targetArea.x, targetArea.y) <= 0 || std::max(targetArea.x, targetArea.y) > 1) {
    problems.Report("each side of \"targetArea\" is above 0 and at most 1");
  }
}

void CameraFollow::OnCreate() {
  cam = cam ? cam : Get<Camera>();
  rb2d = rb2d ? rb2d : Get<RigidBody2D>();
  const GameSettings::CameraFocusSettings& settings = GameSettings::CameraFocus();
  orthoLimits = {settings.cameraMinOrtho, settings.cameraMaxOrtho};
  followDampX = settings.cameraDampX;
  followDampY = settings.cameraDampY;
  orthoDamp = settings.cameraDampOrtho;
}

void CameraFollow::OnPhysicsStep() {
  Vec2 pos = rb2d->Position();
  float ortho = cam->orthographicSize;
  if (target) {
    Follow(pos, ortho);
  } else {
    // Without a target, the locks tied to one go before ApplyLocks could blend them.
    std::erase_if(lockedViews, [](const LockedView& view) { return view.IsLockedToTarget(); });
  }
  ApplyLocks(pos, ortho);
  rb2d->MoveTo(pos);
  cam->orthographicSize = ortho;
}

Rect CameraFollow::FocusArea() const {
  Vec2 min = target->Position() - targetRadius;
  Vec2 max = target->Position() + targetRadius;
  // The orthographic size is half the screen's height, hence the 2. With limits of 5 and 10 and a
  // `targetArea.y` of 0.5, the height runs from 5 to 10.
  const Vec2 heightLimits = orthoLimits * (2 * targetArea.y);
  for (const Ref<RigidBody2D>& other : altTargets) {
    if (other) {
      max.y = std::max(max.y, other->Position().y);
      // Past the largest height the top is kept and the bottom raised: a top of 12, a bottom of 0
      // and a limit of 10 give a bottom of 2.
      min.y = std::max(std::min(min.y, other->Position().y), max.y - heightLimits.y);
    }
  }
  max.y = std::max(max.y, min.y + heightLimits.x);
  return Rect::FromCorners(min, max);
}

Rect CameraFollow::ShapedToScreen(const Rect& focus) const {
  // Only the height of the focus counts; its width is replaced. A height of 6, an aspect of 0.5
  // and a target area of 0.8 by 0.6 give a width of 4, which ScreenAround grows to a screen of 5
  // by 10, again an aspect of 0.5.
  const float width = focus.height * Screen::Aspect() * targetArea.x / targetArea.y;
  return {focus.Center().x - width / 2, focus.y, width, focus.height};
}

Rect CameraFollow::ScreenAround(const Rect& shaped) const {
  const Vec2 size = shaped.Size() / targetArea;
  // A positive `center.x` puts the focus right of the screen's middle, and a positive `center.y`
  // puts it below.
  const Vec2 min = shaped.Center() - size * Vec2(0.5f + center.x, 0.5f - center.y);
  return Rect::FromCorners(min, min + size);
}

void CameraFollow::Follow(Vec2& pos, float& ortho) {
  const Rect focus = FocusArea();
  const Rect shaped = ShapedToScreen(focus);
  currentScreenArea = ScreenAround(shaped);
  currentScreenArea.y = std::min(currentScreenArea.y, ceilingHeight - currentScreenArea.height);
  currentScreenArea.x = std::max(currentScreenArea.x, 0.0f);
  GuideLines::Outline(focus, Color{0, 0, 1});
  GuideLines::Outline(shaped, Color{0, 1, 1});
  GuideLines::Outline(currentScreenArea, Color{1, 1, 0});

  // A damping of 0 jumps to the goal and 1 stays put; 0.9 takes a size of 5 to 5.5 on its way to
  // 10.
  ortho = Lerp(ortho, currentScreenArea.height / 2, 1 - orthoDamp);
  // Half the view's width is `ortho` times the aspect, so this keeps the left edge at 0 or more.
  // It needs the new `ortho`, which is why that is set first.
  pos.x = std::max(Lerp(pos.x, currentScreenArea.Center().x, 1 - followDampX), ortho * Screen::Aspect());
  pos.y = Lerp(pos.y, currentScreenArea.Center().y, 1 - followDampY);
}

void CameraFollow::ApplyLocks(Vec2& pos, float& ortho) {
  for (LockedView& view : lockedViews) {
    view.UpdateWeight();
    if (view.IsViewLocked()) {
      // Each lock blends over the result of those before it, so later ones in the list weigh on
      // top.
      view.GetBlendedPosAndOrtho(pos, ortho, pos, ortho);
    }
  }
  std::erase_if(lockedViews, [](const LockedView& view) { return !view.IsViewLocked(); });
}

void CameraFollow::LockViewOnTarget(float ortho, float duration, float fadeInDuration, float fadeOutDuration,
                                    int priority) {
  if (!target) {
    return;
  }
  LockedView& view = lockedViews.emplace_back();
  view.LockViewOnTarget(target, ortho, duration, fadeInDuration, fadeOutDuration);
  view.priority = priority;
  // Equal priorities keep their order, so the newer lock blends last. After the sort `view` may
  // refer to another lock, so it must be filled in before.
  std::ranges::stable_sort(lockedViews, {}, &LockedView::priority);
  if (fadeInDuration < 0) {
    Snap(target->Position(), ortho);
  }
}

void CameraFollow::LockViewAtPosition(Vec2 position, float ortho, float duration, float fadeInDuration,
                                      float fadeOutDuration, int priority) {
  LockedView& view = lockedViews.emplace_back();
  view.LockViewAtPos(position, ortho, duration, fadeInDuration, fadeOutDuration);
  view.priority = priority;
  if (fadeInDuration < 0) {
    Snap(position, ortho);
  }
}

void CameraFollow::Snap(Vec2 position, float ortho) {
  // Before this is created it may know neither; the lock then takes hold in the first step.
  if (rb2d && cam) {
    // The next physics step starts from the body's position, so moving the object alone would not
    // do.
    rb2d->SetPosition(position);
    cam->Owner()->SetPosition({position, kSnapDepth});
    cam->orthographicSize = ortho;
  }
}
