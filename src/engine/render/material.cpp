/*
 * Reads materials from JSON and holds their property values. Load, through a cache, and FromJson
 * both bring in the base first and then hand the merged JSON to ReadMaterial. Each property is one
 * Value, four numbers and a texture, and the typed getters and setters all work on that same map.
 */
#include "engine/render/material.h"

#include "engine/assets/content_files.h"
#include "engine/assets/fields.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace {

template <class T>
T ReadAs(const Json& json, FieldReader& reader) {
  T value{};
  FieldTraits<T>::Read(value, json, reader);
  return value;
}

void ReadProperty(Material& material, const JsonMember& property, FieldReader& reader) {
  const auto& [name, json] = property;
  const Problems::Scope place(reader.GetProblems(), ".properties." + name);
  // The JSON value alone decides the type, whatever the shader expects: 0.5 is a float, an array a
  // vector, text that starts with # a colour, and anything else is read as a texture.
  if (json.IsNumber()) {
    material.SetFloat(name, json.AsFloat());
  } else if (json.IsArray()) {
    material.SetVector(name, ReadAs<Vec4>(json, reader));
  } else if (json.AsText().starts_with('#')) {
    material.SetColor(name, ReadAs<Color>(json, reader));
  } else {
    material.SetTexture(name, ReadAs<std::shared_ptr<Texture>>(json, reader));
  }
}

/// Null, after a report, if it has no shader.
std::shared_ptr<Material> ReadMaterial(Json json, FieldReader& reader) {
  // The base has been merged in by now, and none of the fields below stands for it.
  json.Remove("base");
  Material material(nullptr);
  std::shared_ptr<Shader> shader;
  Json properties;

  Fields fields;
  fields.Value("shader", shader);
  fields.Value("queue", material.renderQueue);
  fields.Value("blend", material.state.blend);
  fields.Value("cull", material.state.cull);
  fields.Value("stencil", material.state.stencil);
  fields.Value("depthTest", material.state.depthTest);
  fields.Value("depthWrite", material.state.depthWrite);
  fields.Value("colorWrite", material.state.colorWrite);
  fields.Value("outline", material.outline);
  // Taken as raw JSON, so that ReadProperty can choose a type for each member once the shader is
  // known to be there.
  fields.Value("properties", properties);
  fields.Read(json, reader);

  if (!shader) {
    reader.Report("a material needs a shader");
    return nullptr;
  }
  material.SetShader(shader);
  for (const JsonMember& property : properties.Members()) {
    ReadProperty(material, property, reader);
  }
  return material.Copy();
}

std::shared_ptr<Material> ReadMaterialFile(const std::string& name) {
  Problems problems;
  const Problems::Scope place(problems, "materials/" + name + ".json: ");
  FieldReader reader(problems, FieldReader::Source::Content);
  std::shared_ptr<Material> material = ReadMaterial(ContentFiles::ReadWithBase("materials", name), reader);
  material->fileName = name;
  if (!problems.IsEmpty()) {
    throw ContentError(problems.Lines().front());
  }
  return material;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}

std::shared_ptr<Material> Material::Load(const std::string& name) {
  static ResourceCache<Material> cache;
  return cache.Get(name, [&name] { return ReadMaterialFile(name); });
}

std::shared_ptr<Material> Material::FromJson(const Json& json, FieldReader& reader) {
  Json merged = Json::MakeObject();
  ReadResourceField(json["base"], reader, [&merged](const std::string& base) {
    merged = ContentFiles::ReadWithBase("materials", base);
  });
  // The material's own members go in after the base, so that they win over it.
  MergeJson(merged, json);
  return ReadMaterial(std::move(merged), reader);
}

std::shared_ptr<Material> Material::Copy() const {
  // The copy has its own property values and state, but shares the shader and the textures.
  return std::make_shared<Material>(*this);
}

bool Material::Equals(const Material& other) const {
  // Shaders and textures match only if they are the same object. The file name is left out, so
  // materials from different files can be equal.
  return shader == other.shader && renderQueue == other.renderQueue && state == other.state &&
         outline == other.outline && properties == other.properties;
}

void Material::SetShader(std::shared_ptr<Shader> value) {
  shader = std::move(value);
}

const Material::Value& Material::Get(std::string_view name) const {
  // Static, because the caller gets a reference to it. It has zeros for numbers and no texture,
  // which is what a missing property reads as.
  static const Value kUnset;
  const auto found = properties.find(name);
  return found != properties.end() ? found->second : kUnset;
}

void Material::Set(std::string_view name, Value value) {
  // The whole Value is replaced, so setting a number under a name drops the texture held there,
  // and the other way round.
  properties.insert_or_assign(std::string(name), std::move(value));
}

bool Material::HasProperty(std::string_view name) const {
  return properties.contains(name);
}

float Material::GetFloat(std::string_view name) const {
  return Get(name).numbers.x;
}

Vec4 Material::GetVector(std::string_view name) const {
  return Get(name).numbers;
}

Color Material::GetColor(std::string_view name) const {
  const Vec4 numbers = GetVector(name);
  return {numbers.x, numbers.y, numbers.z, numbers.w};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  return Get(name).texture;
}

void Material::SetFloat(std::string_view name, float value) {
  // The number fills all four components: 0.5 reads back as 0.5 from GetFloat, and as (0.5, 0.5,
  // 0.5, 0.5) from GetVector or GetColor.
  SetVector(name, Vec4(value));
}

void Material::SetVector(std::string_view name, const Vec4& value) {
  Set(name, {.numbers = value});
}

void Material::SetColor(std::string_view name, const Color& value) {
  SetVector(name, {value.r, value.g, value.b, value.a});
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
  Set(name, {.texture = std::move(value)});
}
