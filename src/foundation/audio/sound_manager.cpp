/*
 * Looks up clips by name in two authored lists, one for music and one for sounds, and plays them.
 * A sound request passes PlayableSound, takes a source from the pool and starts it there, while
 * music has a single source of its own. The pool keeps no list of free sources: an inactive object
 * is a free one. The static methods work on Instance(), whose OnCreate must have filled the pool
 * and made the music source.
 */
#include "foundation/audio/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "foundation/audio/audio_source_ctrl.h"
#include "foundation/save/player_data.h"

namespace {

constexpr int kStartingSources = 10;

/// An empty record, after a warning, when the list has none of that name.
const SoundManager::AudioData& FindData(const std::vector<SoundManager::AudioData>& list,
                                        std::string_view clipName, std::string_view warning) {
  // The first match wins, so a later record whose name differs only in case is never reached.
  for (const SoundManager::AudioData& data : list) {
    if (EqualsIgnoreCase(data.clipName, clipName)) {
      return data;
    }
  }
  LogWarning(std::string(warning).append(clipName));
  // Static, because the function returns a reference that must outlive the call.
  static const SoundManager::AudioData empty;
  return empty;
}

}  // namespace

void SoundManager::AudioData::Describe(Fields& fields) {
  fields.Value("clipName", clipName);
  fields.Value("clip", clip);
  fields.Value("volume", volume);
  fields.Value("spatialBlend", spatialBlend);
  fields.Value("pitchLimits", pitchLimits);
}

void SoundManager::PlaySound(std::string_view clipName, Vec3 pos, float volume, float pitch) {
  if (const AudioData* data = PlayableSound(clipName)) {
    const Ref<AudioSourceCtrl> source = Instance()->FreeSource();
    source->Owner()->SetPosition(pos);
    source->PlaySound(*data, volume, pitch);
  }
}

Ref<AudioSourceCtrl> SoundManager::PlayLooping(std::string_view clipName, float volume, float pitch) {
  const AudioData* data = PlayableSound(clipName);
  if (!data) {
    return nullptr;
  }
  // Once stopped, this source is free again and may be handed to another sound, so a caller that
  // keeps it longer could change a sound that is not its own.
  const Ref<AudioSourceCtrl> source = Instance()->FreeSource();
  source->PlayLooping(*data, volume, pitch);
  return source;
}

void SoundManager::PlayMusic(std::string_view clipName) {
  // Checked only when a track starts; music that is already playing goes on until StopMusic.
  if (!PlayerData::MusicEnabled()) {
    return;
  }
  const AudioData& data = FindData(Instance()->musicData, clipName, "No musicData with name ");
  if (!data.clip) {
    LogInfo("No audioclip in musicData: " + data.clipName);
    return;
  }
  AudioSource& source = *Instance()->musicSource;
  source.clip = data.clip;
  source.volume = data.volume;
  source.Play();
}

void SoundManager::StopMusic() {
  Instance()->musicSource->Stop();
}

void SoundManager::Describe(Fields& fields) {
  SingletonLoad::Describe(fields);
  fields.Value("sourceTemplate", sourceTemplate);
  fields.Value("musicData", musicData);
  fields.Value("clipData", clipData);
}

void SoundManager::OnCreate() {
  Initialize();
}

void SoundManager::Initialize() {
  for (int i = 0; i < kStartingSources; ++i) {
    AddSrc();
  }
  musicSource = Owner()->Add<AudioSource>();
  musicSource->loop = true;
  // The bus carries one track at a time, so this music takes over the cue player's "bgm", which is the same
  // track, instead of playing it a second time out of step.
  musicSource->bus = AudioBus::Music;
}

const SoundManager::AudioData* SoundManager::PlayableSound(std::string_view clipName) {
  // Checked before the lookup, so with sound off a wrong name gives no warning.
  if (!PlayerData::SoundEnabled()) {
    return nullptr;
  }
  const AudioData& data = FindData(Instance()->clipData, clipName, "No clipData with name ");
  // An unknown name and a record without a clip both end as null, so callers can rely on a clip.
  return data.clip ? &data : nullptr;
}

// Does not reserve the source: it stays free until its Play activates it, so the caller must start
// it before asking for another. With all ten starting sources busy, an eleventh is added and stays
// in the pool.
Ref<AudioSourceCtrl> SoundManager::FreeSource() {
  for (const Ref<AudioSourceCtrl>& source : audioSources) {
    if (!source->Owner()->IsActive()) {
      return source;
    }
  }
  return AddSrc();
}

Ref<AudioSourceCtrl> SoundManager::AddSrc() {
  const Ref<AudioSourceCtrl> source = Instantiate(sourceTemplate, Owner());
  // A new source must start inactive, or FreeSource would take it for a busy one.
  source->Owner()->SetActive(false);
  audioSources.push_back(source);
  return source;
}
