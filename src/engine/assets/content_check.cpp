/*
 * Gathers problems from two sources: faults reported while content loads, which a listener turns
 * into lines, and the Problems object handed to each check. Run goes through the added file kinds,
 * templates and assets, scenes, and last the added rules. Attempt keeps one failing check from
 * ending the whole run.
 */
#include "engine/assets/content_check.h"

#include "engine/assets/content.h"
#include "engine/assets/content_files.h"
#include "engine/assets/object_loader.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"

namespace {

struct FileKind {
  std::string folder;
  std::string extension;
  std::function<void(const std::string&)> load;
};

// Both lists are used in the order of adding, and only what was added before Run takes part.
std::vector<FileKind> fileKinds;
std::vector<std::function<void(Problems&)>> rules;

void Attempt(Problems& problems, const Action& check) {
  try {
    check();
  } catch (const std::exception& error) {
    problems.Report(error.what());
  }
}

void CheckTree(const std::string& path, const SceneObject& top, Problems& problems) {
  // Inactive objects are included, so a mistake on an object that starts switched off is found
  // too. The scope surrounds Attempt, so that the text of an exception is reported under the same
  // component.
  for (const Ref<Component>& component : top.GetAllInChildren<Component>(Inactive::Include)) {
    const Problems::Scope scope(problems,
                                path + ": " + component->Owner()->Path() + " " + component->TypeName());
    Attempt(problems, [&] { component->Check(problems); });
  }
}

void CheckFiles(Problems& problems) {
  for (const FileKind& kind : fileKinds) {
    for (const std::string& name : ContentFiles::List(kind.folder, kind.extension)) {
      Attempt(problems, [&] { kind.load(name); });
    }
  }
}

void CheckTemplatesAndAssets(Problems& problems) {
  for (const std::string& name : ContentCheck::WholeTemplates()) {
    CheckTree("templates/" + name + ".json", *Content::Template(name), problems);
  }
  for (const std::string& name : ContentFiles::List("assets", ".json")) {
    // Null means that the load failed and was already reported as a fault, so there is nothing
    // more to check.
    if (const Ref<Asset> asset = Content::LoadAsset(name)) {
      const Problems::Scope scope(problems, "assets/" + name + ".json");
      Attempt(problems, [&] { asset->Check(problems); });
    }
  }
}

void CheckScenes(Problems& problems) {
  const std::vector<std::string> names = ContentFiles::List("scenes", ".json");
  for (const std::string& name : names) {
    ObjectLoader loader(problems);
    const std::vector<Ref<SceneObject>> objects = loader.BuildScene(name);
    // The fields must be filled before CheckTree, because the components' checks look at their
    // values.
    loader.ReadFields();
    for (const Ref<SceneObject>& object : objects) {
      CheckTree("scenes/" + name + ".json", *object, problems);
    }
  }
  // Checked one way only: a scene file that the list leaves out is not reported.
  for (const std::string& name : Scenes::Listed()) {
    if (!Contains(names, name)) {
      problems.Report("scenes.json: there is no scene \"" + name + "\"");
    }
  }
}

}  // namespace

void ContentCheck::AddFileKind(std::string folder, std::string extension,
                               std::function<void(const std::string&)> load) {
  fileKinds.push_back({std::move(folder), std::move(extension), std::move(load)});
}

void ContentCheck::AddRule(std::function<void(Problems&)> rule) {
  rules.push_back(std::move(rule));
}

std::vector<std::string> ContentCheck::WholeTemplates() {
  std::vector<std::string> names = Content::TemplateNames("");
  std::erase_if(names, [](const std::string& name) {
    const std::optional<Json> json =
        Json::ParseAuthored(ContentFiles::ReadBytes("templates/" + name + ".json"));
    // A template that does not parse gives false here and stays in the list, so that loading it
    // reports the error.
    return json && (*json)["onlyABase"].AsBool();
  });
  return names;
}

std::vector<std::string> ContentCheck::Run() {
  // Templates and assets report what is wrong with them as faults, wherever they are first needed.
  std::vector<std::string> lines;
  // One fault can hold several problems, as ContentFiles::ReadFields joins its lines with line
  // breaks; splitting gives each its own entry.
  const EventToken listening = Faults::Reported().Add([&lines](std::string_view, std::string_view what) {
    for (std::string& line : Split(what, '\n')) {
      lines.push_back(std::move(line));
    }
  });
  Problems problems;
  CheckFiles(problems);
  CheckTemplatesAndAssets(problems);
  Attempt(problems, [&] { CheckScenes(problems); });
  for (const auto& rule : rules) {
    Attempt(problems, [&] { rule(problems); });
  }
  // The listener refers to the local `lines`, so it must be gone before this returns.
  Faults::Reported().Remove(listening);
  lines.insert(lines.end(), problems.Lines().begin(), problems.Lines().end());
  return lines;
}
