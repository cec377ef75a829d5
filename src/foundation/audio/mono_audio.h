/*
 * Requests its authored cue on the first frame, after the OnCreate in which a manager of the same
 * scene collects its sources.
 */
#pragma once

#include "foundation/audio/audio_manager.h"

/// Plays a cue on its first frame.
class MonoAudio : public Component {
 public:
  void Describe(Fields& fields) override {
    Component::Describe(fields);
    fields.Value("m_audioType", m_audioType);
  }

 private:
  void OnFirstFrame() override { ZNTOOL::AudioManager::OpenAudio(m_audioType); }

  AudioType m_audioType = AudioType::bgm;
};
