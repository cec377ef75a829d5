#pragma once

#include <string>
#include <vector>

#include "engine/render/gpu/gl_object.h"

/// A shader's source, compiled with one set of definitions, and the places of its uniforms.
class Program {
 public:
  /// A uniform that a material fills.
  struct Property {
    enum class Type { Float, Vector, Texture };

    std::string name;
    Type type = Type::Float;
    int location = -1;
  };

  /// The uniforms that the renderer fills; -1 where the shader does not use one.
  struct Locations {
    int model, normalMatrix, modelScale, tint;
    int viewProjection, eye, viewSize, viewSpan, outlineScale, time;
    int toLight, halfway, light, pointLight, pointColor;
  };

  /// A source that does not compile is reported as an engine fault, and gives a program that is not usable.
  Program(const std::string& name, const std::string& definitions, const std::string& source);

  bool IsUsable() const { return linked; }
  /// False once the context that it was made in has closed.
  bool Exists() const { return static_cast<bool>(program); }
  unsigned Name() const { return program.Name(); }
  const Locations& BuiltIns() const { return locations; }
  const std::vector<Property>& Properties() const { return properties; }

 private:
  void FindUniforms();

  GlObject program{GlObject::Kind::Program};
  bool linked = false;
  Locations locations{};
  std::vector<Property> properties;
};
