/*
 * Works through the content's materials a few per frame, drawing with each and with its variants
 * under the shader endings. The list is fetched in the first frame and shrinks until it is empty.
 */
#include "engine/render/render_primer.h"

#include <algorithm>

#include "engine/assets/content_files.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

void RenderPrimer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Value("shaderEndings", shaderEndings);
  fields.Value("materialsPerFrame", materialsPerFrame);
}

void RenderPrimer::OnFrame() {
  if (!waiting) {
    waiting = ContentFiles::List("materials", ".json");
    // Reversed so that pop_back takes the names in their listed order.
    std::ranges::reverse(*waiting);
  }
  for (int count = 0; count < materialsPerFrame && !waiting->empty(); ++count) {
    const std::shared_ptr<Material> material = Material::Load(waiting->back());
    waiting->pop_back();
    Renderer::Prime(*material);
    for (const std::string& ending : shaderEndings) {
      if (const std::shared_ptr<Shader> shader = Shader::Find(material->GetShader()->Name() + ending)) {
        // A copy, since the loaded material may be shared.
        Material swapped = *material;
        swapped.SetShader(shader);
        Renderer::Prime(swapped);
      }
    }
    // Inside the loop, so that it happens once, right after the last material.
    if (waiting->empty()) {
      Renderer::ReleaseCompiler();
    }
  }
}
