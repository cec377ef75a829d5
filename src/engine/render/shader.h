#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/assets/resource.h"

class Program;

/// A GLSL file of content/shaders with its `#include` lines filled in. It holds both stages, and is compiled
/// when it is first drawn with.
class Shader : public Resource {
 public:
  /// Each is a preprocessor definition: OUTLINE, CLIPPED.
  struct Variant {
    bool outline = false;
    bool clipped = false;
  };

  Shader(std::string name, std::string source);
  ~Shader() override;

  static std::shared_ptr<Shader> Load(const std::string& name);
  /// Null if there is no shader of that name.
  static std::shared_ptr<Shader> Find(const std::string& name);

  const std::string& Name() const { return name; }

  /// Whether it has the line `#define REDUCIBLE`: its promise that it neither animates vertices nor reads
  /// the model's own space, so that meshes drawn with it may be simplified and merged.
  bool IsReducible() const { return reducible; }

  /// For the painter.
  const Program& Compiled(Variant variant) const;

 private:
  std::string name;
  std::string source;
  bool reducible = false;
  mutable std::array<std::unique_ptr<Program>, 4> programs;
};
