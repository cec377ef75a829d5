/*
 * Turns play and stop requests into voices in the shared Voices, which read this source's fields
 * again at each update while it sounds.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/voices.h"
#include "engine/core/clock.h"

void AudioSource::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("clip", clip);
  fields.Value("volume", volume);
  fields.Value("pitch", pitch);
  fields.Value("loop", loop);
  fields.Value("spatialBlend", spatialBlend);
  fields.Value("bus", bus);
  fields.Value("output", output);
  fields.Value("oneShotGap", oneShotGap);
}

void AudioSource::Play() {
  if (clip && IsRunning()) {
    Voices::Shared().Start(*this, clip, Voices::Kind::Main);
  }
}

void AudioSource::PlayOnce(const std::shared_ptr<AudioClip>& oneShot) {
  const double now = Clock::PreciseUnscaledTime();
  // With a gap of 0.05, after a one-shot at 1.00 one at 1.03 is dropped and one at 1.06 plays,
  // since a dropped one does not move `lastOneShotTime`.
  const bool isTooSoon = lastOneShotTime && now - *lastOneShotTime < oneShotGap;
  if (oneShot && IsRunning() && !isTooSoon) {
    lastOneShotTime = now;
    Voices::Shared().Start(*this, oneShot, Voices::Kind::OneShot);
  }
}

void AudioSource::Stop() {
  // Lets a one-shot right after a stop play whatever the gap.
  lastOneShotTime.reset();
  Voices::Shared().Stop(*this);
}

bool AudioSource::IsPlaying() const {
  return Voices::Shared().IsPlaying(*this);
}

void AudioSource::OnDisable() {
  Stop();
}
