/*
 * Lets tests hear the game without a sound device: the output is opened as a loopback, Listen runs
 * frames and collects what they mix, and Recording measures the result. The loopback lives as long
 * as the test.
 */
#include "support/audio_test.h"

#include <complex>

#include "engine/audio/audio_output.h"

float Recording::Peak() const {
  float peak = 0;
  for (size_t i = 0; i < left.size(); ++i) {
    peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
  }
  return peak;
}

float Recording::Level() const {
  double sum = 0;
  for (const float sample : left) {
    sum += sample * sample;
  }
  return static_cast<float>(std::sqrt(sum / static_cast<double>(left.size())));
}

float Recording::AmplitudeAt(float hertz) const {
  const double radiansPerSample = 2 * std::numbers::pi * hertz / AudioOutput::kLoopbackRate;
  std::complex<double> sum;
  // Turns the wave against a unit vector of that frequency. A sine of amplitude A adds up to about
  // A * n / 2 over n samples, hence the factor 2 / n below.
  for (size_t i = 0; i < left.size(); ++i) {
    sum += static_cast<double>(left[i]) * std::polar(1.0, radiansPerSample * static_cast<double>(i));
  }
  return static_cast<float>(2 * std::abs(sum) / static_cast<double>(left.size()));
}

float Recording::LargestStep() const {
  float step = 0;
  // Starts at 1 because each sample is compared with the one before.
  for (size_t i = 1; i < left.size(); ++i) {
    step = std::max(step, std::abs(left[i] - left[i - 1]));
  }
  return step;
}

AudioTest::AudioTest() {
  EXPECT_TRUE(AudioOutput::OpenLoopback());
}

AudioTest::~AudioTest() {
  AudioOutput::Close();
}

Recording AudioTest::Listen(double seconds) {
  const int samplesPerFrame = static_cast<int>(std::lround(kFrameSeconds * AudioOutput::kLoopbackRate));
  Recording recording;
  // The time is rounded to whole frames. Each frame runs before its share is mixed, so what it
  // starts is heard at once.
  for (long frame = 0; frame < std::lround(seconds / kFrameSeconds); ++frame) {
    RunFrames();
    const std::vector<float> samples = AudioOutput::Render(samplesPerFrame);
    // Left and right samples alternate.
    for (size_t i = 0; i < samples.size(); i += 2) {
      recording.left.push_back(samples[i]);
      recording.right.push_back(samples[i + 1]);
    }
  }
  return recording;
}
