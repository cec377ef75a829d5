/*
 * Turns each preset into a strength, from 0 to 1, and a length in milliseconds, and plays it on
 * the first haptic device that can do a simple rumble. The search for that device happens once,
 * and its result holds for the rest of the run.
 */
#include "engine/platform/haptics.h"

#include <SDL.h>

#include "engine/platform/window.h"

namespace {

SDL_Haptic* OpenFirstRumbler() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    return nullptr;
  }
  for (int index = 0; index < SDL_NumHaptics(); ++index) {
    if (SDL_Haptic* device = SDL_HapticOpen(index)) {
      if (SDL_HapticRumbleInit(device) == 0) {
        return device;
      }
      SDL_HapticClose(device);
    }
  }
  return nullptr;
}

void Rumble(float strength, Uint32 milliseconds) {
  if (!Window::IsOnDisplay()) {
    return;
  }
  // This comes after the window check, so a run that shows no window never starts SDL's haptics.
  // Finding no device is remembered too, so one plugged in later is not noticed.
  static SDL_Haptic* const device = OpenFirstRumbler();
  if (device != nullptr) {
    SDL_HapticRumblePlay(device, strength, milliseconds);
  }
}

}  // namespace

void Haptics::Play(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection:
      return Rumble(0.3f, 25);
    case HapticPreset::Success:
      return Rumble(0.6f, 160);
    case HapticPreset::Warning:
      return Rumble(0.7f, 220);
    case HapticPreset::Failure:
      return Rumble(0.9f, 320);
    case HapticPreset::LightImpact:
      return Rumble(0.35f, 40);
    case HapticPreset::MediumImpact:
      return Rumble(0.6f, 70);
    case HapticPreset::HeavyImpact:
      return Rumble(1, 120);
    case HapticPreset::None:
      return;
  }
}

void Haptics::Vibrate() {
  Rumble(1, 400);
}
