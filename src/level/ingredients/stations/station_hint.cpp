/*
 * Each frame this times how long the station has waited untouched, shows the gesture after the
 * delay, and places the goal marker if there is one.
 */
#include "level/ingredients/stations/station_hint.h"

#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "level/ingredients/stations/station_ingredient.h"

void StationHint::Describe(Fields& fields) {
  fields.Value("station", station);
  fields.Value("gesture", gesture);
  fields.Value("goalMarker", goalMarker);
  fields.Value("delay", delay);
}

void StationHint::OnAfterFrame() {
  const bool awaits = station && station->AwaitsPlayer();
  // Any touch, or a station that moves by itself, restarts the count from zero.
  idleSeconds = awaits && !Input::PointerHeld() ? idleSeconds + Clock::DeltaTime() : 0;
  gesture->SetActive(idleSeconds > delay);
  if (awaits) {
    Owner()->SetRotation(Camera::Main()->Owner()->Rotation());
  }
  if (goalMarker) {
    MarkGoal();
  }
}

void StationHint::MarkGoal() {
  const std::optional<Vec3> goal = station ? station->Goal() : std::nullopt;
  goalMarker->SetActive(goal.has_value());
  if (goal) {
    // Keeps the hint's offset from the station: with the station at x = 1, the hint at 2 and the
    // goal at 5, the marker goes to 6.
    goalMarker->SetPosition(*goal + Owner()->Position() - station->Owner()->Position());
  }
}
