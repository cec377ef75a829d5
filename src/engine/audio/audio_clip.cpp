/*
 * Decodes WAV files into 16-bit mono samples at each file's own rate. A clip loaded by name keeps
 * only its path, sample count and rate, which is enough for its length, and decodes the file again
 * on each call for samples. A clip built from samples hands out copies of them.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_audio.h>

#include "engine/assets/content_files.h"

namespace {

struct Wav {
  std::vector<int16_t> samples;
  int sampleRate = 0;
};

Wav ReadWav(const std::string& path) {
  const std::string bytes = ContentFiles::ReadBytes(path);
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  // The 1 has SDL close the memory stream, on failure too. The decoded data is SDL's own buffer,
  // so it must go back through SDL_FreeWAV.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data,
                      &size)) {
    throw ContentError(path + ": " + SDL_GetError());
  }
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> ownedData(data, &SDL_FreeWAV);

  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> toMono(
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, 1, format.freq),
      &SDL_FreeAudioStream);
  // Without the flush, the converter could hold back the last samples.
  if (!toMono || SDL_AudioStreamPut(toMono.get(), data, static_cast<int>(size)) != 0 ||
      SDL_AudioStreamFlush(toMono.get()) != 0) {
    throw ContentError(path + ": " + SDL_GetError());
  }
  const int available = SDL_AudioStreamAvailable(toMono.get());
  if (available <= 0) {
    throw ContentError(path + ": holds no samples");
  }
  // `available` is in bytes: 88200 of them make 44100 samples.
  std::vector<int16_t> samples(available / sizeof(int16_t));
  SDL_AudioStreamGet(toMono.get(), samples.data(), available);
  return {std::move(samples), format.freq};
}

}  // namespace

// The count comes from the member, as the parameter has been moved from by then; this needs
// `samples` declared before `sampleCount`.
AudioClip::AudioClip(std::vector<int16_t> samples, int sampleRate)
    : samples(std::move(samples)), sampleCount(this->samples.size()), sampleRate(sampleRate) {}

AudioClip::AudioClip(std::string path, size_t sampleCount, int sampleRate)
    : path(std::move(path)), sampleCount(sampleCount), sampleRate(sampleRate) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  static ResourceCache<AudioClip> cache;
  return cache.Get(name, [&] {
    std::string path = "sounds/" + name + ".wav";
    // Read once now, so that a damaged file shows at once.
    const Wav wav = ReadWav(path);
    // The constructor is private, so make_shared could not reach it.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(path), wav.samples.size(), wav.sampleRate));
  });
}

std::vector<int16_t> AudioClip::Samples() const {
  return path.empty() ? samples : ReadWav(path).samples;
}
