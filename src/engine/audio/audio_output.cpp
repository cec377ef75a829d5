/*
 * Passes calls on to the shared Voices, which own the device; with none, voices keep time in
 * silence. Pausing only sets a flag that the voices read at their next update, so they can fade
 * first, while suspending acts on the device at once.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/sound_device.h"
#include "engine/audio/voices.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace {

bool outputIsPaused = false;

bool Use(std::unique_ptr<SoundDevice> device) {
  Voices::Shared().SetDevice(std::move(device));
  return Voices::Shared().Device() != nullptr;
}

}  // namespace

bool AudioOutput::OpenDevice() {
  // The old device must be gone before the next is opened, as one exists at a time.
  Close();
  if (!Use(SoundDevice::Open())) {
    LogWarning("No sound device: playing without sound");
    return false;
  }
  return true;
}

bool AudioOutput::OpenLoopback() {
  Close();
  return Use(SoundDevice::OpenLoopback(kLoopbackRate));
}

void AudioOutput::Close() {
  Use(nullptr);
}

std::vector<float> AudioOutput::Render(int frames) {
  // Two floats a frame, so 512 frames give 1024; they stay zero without a device.
  std::vector<float> samples(2 * static_cast<size_t>(frames));
  if (SoundDevice* device = Voices::Shared().Device()) {
    device->Render(samples);
  }
  return samples;
}

bool AudioOutput::IsPaused() {
  return outputIsPaused;
}

void AudioOutput::SetPaused(bool paused) {
  outputIsPaused = paused;
}

void AudioOutput::SetSuspended(bool suspended) {
  if (SoundDevice* device = Voices::Shared().Device()) {
    device->SetSuspended(suspended);
  }
}

void AudioOutput::Update() {
  Voices::Shared().Update(Clock::UnscaledDeltaTime());
}
