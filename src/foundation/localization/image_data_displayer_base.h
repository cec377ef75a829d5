#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "foundation/save/player_data.h"

/// Sets up the image on its object for a value of the enum T, and again whenever the player's data changes.
template <class T>
class ImageDataDisplayerBase : public Component {
 public:
  void Describe(Fields& fields) override { fields.Value("data", data); }

  virtual void OnDataChanged() {
    GetImage()->SetSprite(GetSprite());
    SetupImageSettings();
  }

  T data{};

 protected:
  virtual std::shared_ptr<Sprite> GetSprite() = 0;
  virtual void SetupImageSettings() = 0;

  void OnEnable() override {
    subscription = PlayerData::OnValueChanged.Add(WhileAlive([this] { OnDataChanged(); }));
    OnDataChanged();
  }

  void OnDisable() override { PlayerData::OnValueChanged.Remove(subscription); }

  Ref<Image> GetImage() {
    if (!image) {
      image = Get<Image>();
    }
    return image;
  }

 private:
  Ref<Image> image;
  EventToken subscription{};
};
