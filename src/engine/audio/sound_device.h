#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "engine/core/maths.h"

class AudioClip;

/// An open OpenAL device, which mixes channels that each play one clip. One exists at a time.
class SoundDevice {
 public:
  /// 0 is no channel.
  using Channel = uint32_t;

  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    /// Where the sound comes from, as the listener sees it. It only pans.
    Vec3 direction = kForward;
  };

  // Each gives null when it fails.
  static std::unique_ptr<SoundDevice> Open();
  static std::unique_ptr<SoundDevice> OpenLoopback(int sampleRate);

  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  /// A channel that starts at its first `Apply`; none when all are in use.
  Channel Acquire(const std::shared_ptr<AudioClip>& clip);
  void Apply(Channel channel, const Settings& settings);
  bool HasEnded(Channel channel) const;
  void Release(Channel channel);

  void SetSuspended(bool suspended);
  /// Mixes stereo samples; does nothing unless this is a loopback device.
  void Render(std::span<float> samples);

 private:
  struct Handles;

  explicit SoundDevice(std::unique_ptr<Handles> handles);
  uint32_t BufferOf(const std::shared_ptr<AudioClip>& clip);
  void DropUnusedBuffers();

  std::unique_ptr<Handles> handles;
  std::map<std::weak_ptr<AudioClip>, uint32_t, std::owner_less<>> buffers;
};
