#pragma once

#include "foundation/singletons/singleton_asset.h"

/// A singleton asset that derives some of its state from its authored values.
template <class T>
class SingletonAssetCustom : public SingletonAsset<T> {
 public:
  virtual void OnValueChanged() = 0;
};
