#pragma once

#include <string>

#include "engine/scene/component.h"

class Image;
class Label;

/// The card that the desktop shows in place of a rewarded video. It counts down in real time and answers
/// once: with success only if it ran to its end.
class PlaceholderVideo : public Component {
 public:
  static constexpr float kSeconds = 3;

  /// Tells the ad manager how the ad of that position ended.
  static void Answer(const std::string& position, bool watched);

  void Describe(Fields& fields) override;

  void Play(const std::string& adPosition);
  /// Ends it early.
  void Close() { End(false); }
  const std::string& Position() const { return position; }

 private:
  Routine CountDown();
  void End(bool watched);

  Ref<Label> countdown;
  Ref<Image> progress;
  std::string position;
  bool hasEnded = false;
};
