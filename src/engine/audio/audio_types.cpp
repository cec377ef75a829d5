/*
 * Makes the mixer and source known by class name, and ties .wav files to the clip loader.
 */
#include "engine/audio/audio_types.h"

#include "engine/assets/content_check.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

void RegisterAudioTypes() {
  TypeRegistry::Add<AudioMixer>();
  TypeRegistry::Add<AudioSource>();
  ContentCheck::AddFileKind("sounds", ".wav", AudioClip::Load);
}
