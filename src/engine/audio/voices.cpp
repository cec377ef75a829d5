/*
 * Holds each sound from its start to the end of its fade. Starting and stopping only edit the
 * list; `Update` then takes settings from the sources, moves the fades, drives the channels and
 * removes what is over. A stopped voice loses its source at once, but sounds on with its last
 * settings until its fade reaches 0. A voice without a channel ends by its own count of time.
 */
#include "engine/audio/voices.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace {

constexpr float kFadeSeconds = 0.06f;
constexpr float kLowestPitch = 0.01f;
/// A sound in space is at full volume up to this far from the camera.
constexpr float kFullVolumeDistance = 20;

SoundDevice::Settings SettingsOf(const AudioSource& source, Voices::Kind kind) {
  SoundDevice::Settings settings;
  settings.gain = Clamp01(source.volume) * (source.output ? source.output->Gain(source.bus) : 1);
  // OpenAL takes only pitches above 0, and at 0 a voice without a channel would never reach its
  // end.
  settings.pitch = std::max(source.pitch, kLowestPitch);
  settings.loop = source.bus == AudioBus::Music || (source.loop && kind == Voices::Kind::Main);

  const Ref<Camera> listener = source.spatialBlend > 0 ? Camera::Main() : nullptr;
  if (listener) {
    const Vec3 offset = source.Owner()->Position() - listener->Owner()->Position();
    // Up to 20 units away this is 1; at 40 it is 0.5, which a `spatialBlend` of 0.5 softens to
    // 0.75.
    const float falloff = kFullVolumeDistance / std::max(Length(offset), kFullVolumeDistance);
    const Vec3 direction = listener->Owner()->InverseTransformDirection(Normalized(offset));
    settings.gain *= Lerp(1, falloff, source.spatialBlend);
    settings.direction = Lerp(kForward, direction, source.spatialBlend);
  }
  return settings;
}

}  // namespace

Voices& Voices::Shared() {
  // Never destroyed: sources that are freed as the program ends still stop their voices.
  static Voices& shared = *new Voices;
  return shared;
}

void Voices::SetDevice(std::unique_ptr<SoundDevice> value) {
  for (Voice& voice : voices) {
    // Channels belong to the old device, so they go back before it does. Voices that have begun
    // never acquire another.
    Release(voice);
  }
  device = std::move(value);
}

void Voices::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, Kind kind) {
  for (Voice& voice : voices) {
    // New music ends the track of any source, while a main voice replaces only that of its own
    // source.
    const bool isOldTrack = source.bus == AudioBus::Music && voice.bus == AudioBus::Music;
    const bool isOldMain = kind == Kind::Main && voice.kind == Kind::Main && voice.source == &source;
    if (isOldTrack || isOldMain) {
      voice.source = nullptr;
    }
  }
  voices.push_back({.source = &source, .clip = std::move(clip), .kind = kind, .bus = source.bus});
}

void Voices::Stop(const AudioSource& source) {
  for (Voice& voice : voices) {
    if (voice.source == &source) {
      voice.source = nullptr;
    }
  }
}

bool Voices::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source; });
}

void Voices::Update(float seconds) {
  for (Voice& voice : voices) {
    if (!Advance(voice, seconds)) {
      Release(voice);
      // Marks the voice for removal below; the channel has to let go of the clip's buffer first.
      voice.clip = nullptr;
    }
  }
  std::erase_if(voices, [](const Voice& voice) { return !voice.clip; });
}

bool Voices::Advance(Voice& voice, float seconds) {
  const bool paused = AudioOutput::IsPaused();
  // Taken before the fade moves, so a voice that reaches 0 in this update is still applied once at
  // gain 0, and is paused or released only in the next.
  const bool isInaudible = !voice.begun || voice.fade == 0;
  if (isInaudible && !voice.source) {
    return false;
  }
  if (voice.source) {
    voice.settings = SettingsOf(*voice.source, voice.kind);
  }
  if (voice.begun) {
    // Counted with a channel too, so that the voice can go on from here if the device is closed.
    voice.time += paused ? 0 : seconds * voice.settings.pitch;
    // At 60 updates a second each step is about 0.28, so a full fade takes four.
    voice.fade = MoveTowards(voice.fade, voice.source && !paused ? 1.0f : 0.0f, seconds / kFadeSeconds);
  } else if (!paused) {
    voice.begun = true;
    voice.channel = device ? device->Acquire(voice.clip) : 0;
  }

  if (voice.channel == 0) {
    return voice.settings.loop || voice.time < voice.clip->Length();
  }
  SoundDevice::Settings faded = voice.settings;
  faded.gain *= voice.fade;
  faded.paused = paused && isInaudible;
  device->Apply(voice.channel, faded);
  return !device->HasEnded(voice.channel);
}

void Voices::Release(Voice& voice) {
  if (voice.channel != 0) {
    device->Release(std::exchange(voice.channel, 0));
  }
}
