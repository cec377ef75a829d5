#pragma once

#include <memory>

#include "engine/scene/component.h"

class Button;
class Image;
class Sprite;

/// Makes the button on its object switch haptics on and off, and shows which it is.
class HapticFeedbackToggle : public Component {
 public:
  static inline Event<bool> OnHapticsToggled;

  void Describe(Fields& fields) override;

  void RefreshSprite();
  void OnButtonClicked();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<Image> image;
  std::shared_ptr<Sprite> activeSprite;
  std::shared_ptr<Sprite> inactiveSprite;

  Ref<Button> button;
  EventToken clickListener{};
};
