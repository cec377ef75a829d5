/*
 * Plays clips through OpenAL, on the default device or on a loopback that mixes into memory on
 * request. A channel is an OpenAL source: `Acquire` ties it to the clip's buffer, the first
 * unpaused `Apply` starts it, later ones update it, and `Release` frees it. Channels of the same
 * clip share one buffer, which is uploaded on first need and dropped some time after the clip is
 * gone.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/audio_clip.h"

struct SoundDevice::Handles {
  static std::unique_ptr<Handles> Make(ALCdevice* device, const ALCint* attributes) {
    if (!device) {
      return nullptr;
    }
    // Filled step by step, so that when the context fails, the destructor undoes just what was
    // done and closes the device.
    auto made = std::make_unique<Handles>();
    made->device = device;
    made->context = alcCreateContext(device, attributes);
    return made->context && alcMakeContextCurrent(made->context) ? std::move(made) : nullptr;
  }

  ~Handles() {
    if (context) {
      // The order matters: a context must not be current when it is destroyed, and a device closes
      // only once its contexts are gone.
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool isLoopback = false;
};

namespace {

/// The sound drivers fill the terminal with complaints when a machine has no sound card, and have no switch
/// for that.
ALCdevice* OpenDefaultDeviceQuietly() {
  // Points stderr at /dev/null while the device opens, then back through the saved copy. This
  // holds for the whole process, so what other threads write there meanwhile is lost too.
  const int terminal = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  if (terminal >= 0) {
    dup2(nowhere, STDERR_FILENO);
  }
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(terminal, STDERR_FILENO);
  close(nowhere);
  close(terminal);
  return device;
}

ALint StateOf(ALuint source) {
  // Stays so if the query fails, which makes such a channel count as ended.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
  // Headphone virtualisation would colour sounds that are meant to be heard as they are.
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  std::unique_ptr<Handles> handles = Handles::Make(OpenDefaultDeviceQuietly(), attributes);
  return std::unique_ptr<SoundDevice>(handles ? new SoundDevice(std::move(handles)) : nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int sampleRate) {
  // With no limiter, a mix that is too loud shows in the samples.
  // clang-format off
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
      ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
      ALC_FREQUENCY, sampleRate,
      ALC_HRTF_SOFT, ALC_FALSE,
      ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
      0};
  // clang-format on
  std::unique_ptr<Handles> handles = Handles::Make(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
  if (!handles) {
    return nullptr;
  }
  handles->isLoopback = true;
  return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles)));
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {
  // Turns off OpenAL's own fading with distance; positions here only pan, and the gain comes ready
  // from the caller.
  alDistanceModel(AL_NONE);
}

SoundDevice::~SoundDevice() {
  // Runs before the member `handles` is destroyed, while the context that the buffers need is
  // still current.
  for (const auto& [clip, buffer] : buffers) {
    alDeleteBuffers(1, &buffer);
  }
}

SoundDevice::Channel SoundDevice::Acquire(const std::shared_ptr<AudioClip>& clip) {
  ALuint source = 0;
  alGenSources(1, &source);
  // Stays 0 when OpenAL has no source left to give.
  if (source != 0) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    // Positions count from the listener, as `Settings::direction` does.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  }
  return source;
}

void SoundDevice::Apply(Channel channel, const Settings& settings) {
  alSourcef(channel, AL_GAIN, settings.gain);
  alSourcef(channel, AL_PITCH, settings.pitch);
  alSourcei(channel, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
  // OpenAL's listener looks along -z.
  alSource3f(channel, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);

  const ALint state = StateOf(channel);
  // A stopped source matches neither case: playing it again would restart a finished sound, and
  // `HasEnded` would miss its end.
  if (settings.paused && state == AL_PLAYING) {
    alSourcePause(channel);
  } else if (!settings.paused && (state == AL_INITIAL || state == AL_PAUSED)) {
    alSourcePlay(channel);
  }
}

bool SoundDevice::HasEnded(Channel channel) const {
  return StateOf(channel) == AL_STOPPED;
}

void SoundDevice::Release(Channel channel) {
  alDeleteSources(1, &channel);
}

void SoundDevice::SetSuspended(bool suspended) {
  if (!handles->isLoopback) {
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles->device);
  }
}

void SoundDevice::Render(std::span<float> samples) {
  if (handles->isLoopback) {
    // OpenAL counts in stereo frames: 1024 floats are 512 frames.
    alcRenderSamplesSOFT(handles->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
  }
}

uint32_t SoundDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
  DropUnusedBuffers();
  // A new entry starts at 0, which marks a clip not uploaded yet. OpenAL copies the samples, so
  // the vector can go afterwards.
  uint32_t& buffer = buffers[clip];
  if (buffer == 0) {
    const std::vector<int16_t> samples = clip->Samples();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), clip->SampleRate());
  }
  return buffer;
}

void SoundDevice::DropUnusedBuffers() {
  for (auto entry = buffers.begin(); entry != buffers.end();) {
    // OpenAL refuses to delete a buffer that a source still uses. A voice holds its clip until its
    // channel is released, so an expired clip has no such source.
    if (entry->first.expired()) {
      alDeleteBuffers(1, &entry->second);
      entry = buffers.erase(entry);
    } else {
      ++entry;
    }
  }
}
