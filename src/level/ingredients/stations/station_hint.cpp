#include "level/ingredients/stations/station_hint.h"

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "level/ingredients/stations/station_ingredient.h"

void StationHint::Describe(Fields& fields) {
  fields.Value("station", station);
  fields.Value("gesture", gesture);
  fields.Value("delay", delay);
}

void StationHint::OnAfterFrame() {
  const bool isIdle = station && station->AwaitsPlayer() && !Input::PointerHeld();
  idleSeconds = isIdle ? idleSeconds + Clock::DeltaTime() : 0;
  gesture->SetActive(idleSeconds > delay);
  if (const Ref<Camera> camera = Camera::Main(); camera && gesture->IsActive()) {
    Owner()->SetRotation(camera->Owner()->Rotation());
  }
}
