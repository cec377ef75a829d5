#include "foundation/screens/canvas_controller.h"

#include "engine/core/lists.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "publisher/glue/yuans_ht_panel.h"

namespace {

bool IsLandscape() {
  return Screen::Height() < Screen::Width();
}

/// The platform's safe area, except on the models that are known to report it badly.
Rect FindSafeArea() {
  const Vec2 screen = Screen::Size();
  const std::vector<std::string> withoutNotch{"iPhone7,1", "iPhone8,2"};
  const std::vector<std::string> withNotch{"iPhone11,2", "iPhone11,4", "iPhone11,6", "iPhone11,8"};
  if (Contains(withoutNotch, Device::Model())) {
    return Rect::FromCorners(Vec2(0), screen);
  }
  if (!Contains(withNotch, Device::Model())) {
    return Screen::SafeArea();
  }
  // The insets are in points, of which these screens have 812 along their long side.
  const float pixelsPerPoint = std::max(screen.x, screen.y) / 812;
  const Vec2 lowerLeft = IsLandscape() ? Vec2(44, 16) : Vec2(16, 34);
  const Vec2 upperRight = IsLandscape() ? Vec2(44, 16) : Vec2(16, 44);
  return Rect::FromCorners(lowerLeft * pixelsPerPoint, screen - upperRight * pixelsPerPoint);
}

/// Centres `rect` on the safe area of a screen that measures `screenUnits`.
void CoverSafeArea(UiRect& rect, const Rect& safeArea, Vec2 screenUnits, float scale) {
  const Vec2 unitsPerPixel = screenUnits / Screen::Size();
  rect.SetAnchors(Anchors::At(Vec2(0.5f)));
  rect.SetPivot(Vec2(0.5f));
  rect.SetSize(safeArea.Size() * unitsPerPixel);
  rect.Owner()->SetLocalScale(Vec3(scale));
  rect.SetOffset(safeArea.Center() * unitsPerPixel - screenUnits / 2.0f);
}

}  // namespace

void CanvasController::Describe(Fields& fields) {
  CanvasControllerBase::Describe(fields);
  fields.Message("MakeCanvasFitIPhoneX", &CanvasController::MakeCanvasFitIPhoneX);
}

void CanvasController::OnFirstFrame() {
  resolution = {Screen::Width(), Screen::Height()};
  // The floating ad starts with one request to stay hidden, which the first screen withdraws.
  if (const auto adPanel = ZNTOOL::YuansHTPanel::Instance()) {
    adPanel->SetHTState(true);
  }
}

void CanvasController::OnFrame() {
  resolution = {Screen::Width(), Screen::Height()};
}

void CanvasController::MakeCanvasFitIPhoneX() {
  narrowViewScaler->StretchOverParent();
  narrowViewScaler->Owner()->SetLocalScale(Vec3(1));
  safeAreaRect = FindSafeArea();
  const Vec2 reference = canvas->ReferenceSize();
  const Vec2 screen = Screen::Size();
  if (IsLandscape()) {
    CoverSafeArea(*narrowViewScaler, safeAreaRect, screen * (reference.y / screen.y), 1);
  } else if (NarrowAspectLayout()) {
    const float scale = std::min(narrowViewScaler->Width() / reference.x, 1.0f);
    CoverSafeArea(*narrowViewScaler, safeAreaRect, screen * (reference.x / screen.x), scale);
  }
}
