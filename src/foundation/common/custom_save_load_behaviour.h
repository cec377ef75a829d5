#pragma once

#include <string>

#include "engine/scene/component.h"

/// A piece of level content that is known by a name of its own, which its object takes too.
class CustomSaveLoadBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;
  virtual void OnValueChanged();

  std::string groupName;

 protected:
  virtual void ValidateSaveName();

  std::string saveName;
};
