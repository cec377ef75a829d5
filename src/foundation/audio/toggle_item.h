#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/audio/audio_save.h"

class Button;
class Image;
class Sprite;

/// Makes the button on its object flip one of AudioSave's switches, and shows how it stands.
class ToggleItem : public Component {
 public:
  void Describe(Fields& fields) override;

  void InitIcon();
  void ClickToggle();

  bool GetState() const { return AudioSave::GetAudio(type); }
  /// Flips the switch, whatever the value.
  void SetState(bool /*value*/) { AudioSave::SetAudio(type); }

 private:
  void OnFirstFrame() override;

  ZNTOOL::MusicType type = ZNTOOL::MusicType::bgm;
  Ref<Image> toggleIcon;
  std::shared_ptr<Sprite> iconOn;
  std::shared_ptr<Sprite> iconOff;

  Ref<Button> click;
};
