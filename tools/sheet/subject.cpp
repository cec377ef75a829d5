/*
 * Turns a name into objects ready to be woken. Build finds out what kind of content the name
 * stands for, loads it and prints the problems, and BuildSubject then applies the options to each
 * top object: shown, hidden, colours. ParseColor also serves the background of the sheet.
 */
#include "sheet/subject.h"

#include <array>
#include <iostream>

#include "engine/assets/content_files.h"
#include "engine/assets/object_loader.h"
#include "engine/core/text.h"
#include "engine/render/mesh_renderer.h"

namespace {

std::vector<Ref<SceneObject>> Build(const std::string& name, bool mayBeScene) {
  Problems problems;
  ObjectLoader loader(problems);
  std::vector<Ref<SceneObject>> objects;
  // Scenes count only with --screen. A template wins over a model of the same name.
  if (mayBeScene && ContentFiles::Exists("scenes/" + name + ".json")) {
    objects = loader.BuildScene(name);
  } else {
    const bool isTemplate = ContentFiles::Exists("templates/" + name + ".json");
    objects = {isTemplate ? loader.BuildTemplate(name) : loader.BuildModel(name)};
    // The top object is switched on whatever its file says; --hide comes later and can still
    // switch it off.
    objects.front()->SetActive(true);
  }
  loader.ReadFields();
  // Printed after ReadFields, so that problems found there are included.
  for (const std::string& line : problems.Lines()) {
    // The game's components are unknown here on purpose; `brewlets --check-content` knows them all.
    if (!Contains(line, "no such type of component")) {
      std::cerr << line << '\n';
    }
  }
  return objects;
}

void SetActiveByName(SceneObject& top, const std::vector<std::string>& names, bool active) {
  for (const std::string& name : names) {
    // The top object's own name is tried first. A name that matches nothing is passed over in
    // silence.
    if (const Ref<SceneObject> object = top.Name() == name ? &top : top.FindDescendant(name)) {
      object->SetActive(active);
    }
  }
}

void SetChannels(const SceneObject& top, const std::vector<std::string>& colors) {
  constexpr std::array kChannels{"_ColorR", "_ColorG", "_ColorB", "_ColorA"};
  // Colours go to the channels in order: two colours set _ColorR and _ColorG and leave the others
  // alone, and a fifth is ignored.
  for (size_t channel = 0; channel < std::min(colors.size(), kChannels.size()); ++channel) {
    // Inactive parts are coloured too, so they match if something activates them later.
    for (const Ref<MeshRenderer>& renderer : top.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
      for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
        material->SetColor(kChannels[channel], ParseColor(colors[channel]));
      }
    }
  }
}

}  // namespace

std::vector<Ref<SceneObject>> BuildSubject(const std::string& name, const SheetOptions& options) {
  const std::vector<Ref<SceneObject>> objects = Build(name, !options.screen.empty());
  for (const Ref<SceneObject>& top : objects) {
    // Hiding comes second, so a name in both lists ends up hidden.
    SetActiveByName(*top, options.shown, true);
    SetActiveByName(*top, options.hidden, false);
    SetChannels(*top, options.colors);
  }
  return objects;
}

Color ParseColor(const std::string& text) {
  const std::optional<Color> color = Color::FromHex(text);
  if (!color) {
    throw std::runtime_error("not a colour: " + text);
  }
  return *color;
}
