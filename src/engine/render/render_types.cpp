/*
 * Registers the renderer's components by type, the reader that turns a model reference into an
 * object, and a loader for each kind of content file, with which the content check can try the
 * files.
 */
#include "engine/render/render_types.h"

#include "engine/assets/content_check.h"
#include "engine/assets/object_loader.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/render_primer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

void RegisterRenderTypes() {
  TypeRegistry::Add<Camera>();
  TypeRegistry::Add<Light>();
  TypeRegistry::Add<MeshRenderer>();
  TypeRegistry::Add<RenderPrimer>();
  ObjectLoader::SetModelReader(Model::ObjectJson);

  ContentCheck::AddFileKind("materials", ".json", Material::Load);
  ContentCheck::AddFileKind("models", ".glb", Model::Load);
  ContentCheck::AddFileKind("shaders", ".glsl", Shader::Load);
  // Texture::Load takes the folder as part of the name, while the other loaders are given the bare
  // name.
  ContentCheck::AddFileKind("sprites", ".png",
                            [](const std::string& name) { Texture::Load("sprites/" + name); });
}
