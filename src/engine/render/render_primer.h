#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// The driver compiles a shader anew for each state and layout that it is first drawn with, which stalls the
/// first frame of a screen. Put on a loading screen, this draws with each of the content's materials ahead,
/// a few in each frame, whether or not the frame is drawn. It shows nothing. Once it has drawn with them all,
/// the compiler's memory is released.
class RenderPrimer : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;

  /// Endings of shader names that the game swaps in for a material's own at run time, such as for a stencil
  /// of its own: each material is drawn with those shaders too, where the content has them.
  std::vector<std::string> shaderEndings;
  int materialsPerFrame = 2;
  /// Names of content/materials files, the next at the back.
  std::optional<std::vector<std::string>> waiting;
};
