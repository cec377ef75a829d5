#pragma once

#include <memory>
#include <string>

#include "engine/core/curve.h"
#include "foundation/common/custom_behaviour.h"

class Texture;

/// Bakes a round wave into a texture: the curve is read at 1 in the middle and at 0 at `radialSize` pixels
/// from it, and gives one colour above zero and another below.
class BuildWaveTexture : public CustomBehaviour {
 public:
  void Describe(Fields& fields) override;
  void OnValueChanged() override {}

  /// Also makes it the main texture of the first renderer on or below its object. Does nothing while a size
  /// is zero.
  void MakeTexture();
  /// Writes the baked texture as a PNG file into an existing folder below the data folder. Gives its name as
  /// an asset, or nothing if it was not written.
  std::string SaveTexture();

  Vec2Int size;
  float radialSize = 0;
  Curve curve;
  Color positiveColor{1, 0, 0, 1};
  Color negativeColor{0, 1, 0, 1};
  std::shared_ptr<Texture> tex;
  std::string path = "_Game/Textures";
  std::string fileName = "waveTest";

 private:
  Color ColorAt(Vec2 pixel) const;
};
