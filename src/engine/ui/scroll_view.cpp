#include "engine/ui/scroll_view.h"

#include <glm/common.hpp>

#include "engine/core/clock.h"

namespace {

/// The share of its speed that coasting content keeps after a second.
constexpr float kSpeedKept = 0.1f;
/// The share of a drag beyond the end that moves the content.
constexpr float kOverdrag = 0.35f;
/// The share of an overshoot that is left after a second.
constexpr float kOvershootKept = 1e-5f;
constexpr float kSlowest = 5;
constexpr float kUnitsPerNotch = 160;

Vec2 Within(const Rect& range, Vec2 point) {
  return glm::clamp(point, range.Min(), range.Max());
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
  UiElement::Describe(fields);
  fields.Value("content", content);
  fields.Value("horizontal", horizontal);
  fields.Value("vertical", vertical);
}

void ScrollView::ScrollToStart() {
  StopMovement();
  const Rect range = RestRange();
  content->SetOffset({range.Max().x, range.y});
}

void ScrollView::Turn(float notches) {
  StopMovement();
  const Vec2 step = Axes() * Vec2(1, -1) * notches * kUnitsPerNotch;
  content->SetOffset(Within(RestRange(), content->Offset() + step));
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  const std::optional<Vec2> pointer = Viewport()->ScreenToLocal(event.pressPosition);
  dragging = pointer.has_value();
  dragStartPointer = pointer.value_or(Vec2());
  dragStartOffset = content->Offset();
  lastOffset = dragStartOffset;
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const std::optional<Vec2> pointer = Viewport()->ScreenToLocal(event.position);
  if (dragging && pointer) {
    const Vec2 wanted = dragStartOffset + (*pointer - dragStartPointer) * Axes();
    content->SetOffset(Lerp(Within(RestRange(), wanted), wanted, kOverdrag));
  }
}

void ScrollView::OnDragEnd(const PointerEvent&) {
  dragging = false;
}

void ScrollView::OnAfterFrame() {
  const float seconds = Clock::UnscaledDeltaTime();
  if (!content || seconds <= 0) {
    return;
  }
  if (dragging) {
    // Smoothed over a few frames, so that a pause before the release leaves no speed.
    velocity = Lerp(velocity, (content->Offset() - lastOffset) / seconds, seconds * 20);
    lastOffset = content->Offset();
  } else {
    Coast(seconds);
  }
}

void ScrollView::OnDisable() {
  dragging = false;
  StopMovement();
}

Vec2 ScrollView::Axes() const {
  return Vec2(horizontal, vertical);
}

Rect ScrollView::RestRange() const {
  const Vec2 offset = content->Offset();
  const Vec2 position(content->Owner()->LocalPosition());
  const Rect view = Viewport()->LocalRect();
  const Rect inner = content->LocalRect();
  Vec2 low = view.Max() - (position + inner.Max());
  Vec2 high = view.Min() - (position + inner.Min());
  // Content that is smaller than the view rests at the left and at the top.
  low.x = std::min(low.x, high.x);
  high.y = std::max(low.y, high.y);
  return Rect::FromCorners(offset + low * Axes(), offset + high * Axes());
}

void ScrollView::Coast(float seconds) {
  const Vec2 moved = content->Offset() + velocity * seconds;
  const Vec2 rest = Within(RestRange(), moved);
  const float overshoot = Distance(moved, rest);
  const float spring = std::pow(kOvershootKept, seconds);
  velocity *= overshoot > 0 ? spring * spring : std::pow(kSpeedKept, seconds);
  if (Length(velocity) < kSlowest) {
    StopMovement();
  }
  content->SetOffset(overshoot > 0.1f ? Lerp(rest, moved, spring) : rest);
}
