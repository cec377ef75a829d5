#pragma once

#include "engine/scene/component.h"

/// The base of what an ObjectPool holds.
class PooledObject : public Component {
 public:
  /// It has been handed out.
  virtual void OnInitPoolObj() { Owner()->SetActive(true); }
  /// It has been made, or taken back.
  virtual void OnReturnedPoolObj() { Owner()->SetActive(false); }

 protected:
  PooledObject() = default;
};
