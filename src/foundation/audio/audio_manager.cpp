#include "foundation/audio/audio_manager.h"

#include <set>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/input.h"
#include "foundation/audio/audio_item.h"
#include "foundation/audio/audio_save.h"

namespace ZNTOOL {

void AudioManager::OpenAudio(AudioType keyName, bool state) {
  const Ref<AudioSource> source = SourceOf(keyName);
  if (source && state) {
    source->PlayOnce(source->clip);
  } else if (source) {
    source->Stop();
  }
}

void AudioManager::OpenPlay(AudioType keyName, bool state) {
  const Ref<AudioSource> source = SourceOf(keyName);
  if (source && state) {
    source->Play();
  } else if (source) {
    source->Stop();
  }
}

void AudioManager::SetAudioMute() {
  if (!instance) {
    return;
  }
  const auto decibels = [](MusicType type) { return AudioSave::GetAudio(type) ? 0 : AudioMixer::kSilence; };
  instance->music->SetDecibels("YinYueVolume", decibels(MusicType::bgm));
  instance->music->SetDecibels("YinXiaoVolume", decibels(MusicType::sound));
}

void AudioManager::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("m_audioSource", m_audioSource);
  fields.Value("music", music);
}

void AudioManager::Check(Problems& problems) {
  std::set<AudioType> seen;
  for (const Ref<AudioItem>& item : m_audioSource) {
    if (item && !seen.insert(item->M_audioType).second) {
      problems.Report("two items for the cue " + EnumName(item->M_audioType));
    }
  }
}

Ref<AudioSource> AudioManager::SourceOf(AudioType keyName) {
  if (!instance) {
    return nullptr;
  }
  const auto found = instance->audioSource.find(keyName);
  if (found == instance->audioSource.end()) {
    LogError(Format("列表没有{0}音效", EnumName(keyName)));
    return nullptr;
  }
  return found->second;
}

void AudioManager::OnCreate() {
  instance = this;
  Owner()->KeepAcrossScenes();
  // Here rather than on the first frame, which comes after those of the objects before it in its scene: a
  // cue that one of them asks for then must find its source, and be as muted as the saved switches say.
  for (const Ref<AudioItem>& item : m_audioSource) {
    audioSource.emplace(item->M_audioType, item->Source());
  }
  SetAudioMute();
}

void AudioManager::OnFrame() {
  // Debug keys.
  if (Input::KeyPressed(Key::W)) {
    OpenAudio(AudioType::mix_pour, true);
  }
  if (Input::KeyPressed(Key::E)) {
    OpenAudio(AudioType::mix_pour, false);
  }
}

}  // namespace ZNTOOL
