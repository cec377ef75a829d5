#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/resource.h"
#include "engine/core/maths.h"
#include "engine/render/render_state.h"

class FieldReader;
class Json;
class Shader;
class Texture;

/// A shader with values for its properties, and how it is drawn. docs/content.md describes the files.
class Material : public Resource {
 public:
  /// Queues up to this one are solid and drawn first; later ones are drawn from far to near.
  static constexpr int kLastSolidQueue = 2500;

  explicit Material(std::shared_ptr<Shader> shader);

  /// The file of that name in content/materials. It is shared: a change shows on everything that uses it.
  static std::shared_ptr<Material> Load(const std::string& name);
  /// A material written out in place, usually as a "base" and what differs from it.
  static std::shared_ptr<Material> FromJson(const Json& json, FieldReader& reader);
  std::shared_ptr<Material> Copy() const;
  /// Whether the two draw alike.
  bool Equals(const Material& other) const;

  const std::shared_ptr<Shader>& GetShader() const { return shader; }
  /// The properties keep their values.
  void SetShader(std::shared_ptr<Shader> value);

  /// Whether its file or a setter has given it the property. One that it lacks reads as zero.
  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, const Vec4& value);
  void SetColor(std::string_view name, const Color& value);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> value);

  Color MainColor() const { return GetColor("_Color"); }
  void SetMainColor(const Color& value) { SetColor("_Color", value); }
  std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture("_MainTex", std::move(value)); }

  /// Of the file that it, or the material that it is a copy of, was read from.
  std::string fileName;
  int renderQueue = 2000;
  RenderState state;
  /// Whether the mesh is drawn a second time, as its outline.
  bool outline = false;

 private:
  struct Value {
    Vec4 numbers{0};
    std::shared_ptr<Texture> texture;

    bool operator==(const Value&) const = default;
  };

  const Value& Get(std::string_view name) const;
  void Set(std::string_view name, Value value);

  std::shared_ptr<Shader> shader;
  std::map<std::string, Value, std::less<>> properties;
};
