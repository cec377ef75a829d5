#pragma once

#include "engine/scene/layers.h"
#include "foundation/singletons/singleton_asset.h"

/// The layers that game code refers to by number.
class LayerManager : public SingletonAsset<LayerManager> {
 public:
  void Init() override { defaultLayer = Layers::IndexOf("Default"); }
  static bool ContainsLayer(LayerMask layerGroup, int layer) { return layerGroup.Contains(layer); }

  int defaultLayer = 0;
};
