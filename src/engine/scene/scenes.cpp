/*
 * Queues scene loads, opens them from AdvanceLoads, and searches the objects that are loaded. A
 * request goes through two steps, Build and Open, and the SceneLoad shared with the caller carries
 * its state: progress is 0 when queued, 0.9 when built and 1 when open. The searches start at the
 * top objects and go down depth first, passing over inactive subtrees unless told to include them.
 */
#include "engine/scene/scenes.h"

#include <deque>

#include "engine/assets/content_files.h"
#include "engine/assets/object_loader.h"
#include "engine/core/lists.h"
#include "engine/scene/life_cycle.h"

namespace {

struct Request {
  std::string name;
  SceneMode mode;
  std::shared_ptr<SceneLoad> load;
  /// Dormant until the scene opens.
  std::vector<Ref<SceneObject>> objects;
};

constexpr float kReadyProgress = 0.9f;

std::deque<Request> requests;
std::string activeName;

void Build(Request& request) {
  Problems problems;
  ObjectLoader loader(problems);
  request.objects = loader.BuildScene(request.name);
  loader.ReadFields();
  ReportAsFaults(problems);
  request.load->progress = kReadyProgress;
}

void Open(const Request& request) {
  if (request.mode == SceneMode::Replace) {
    LifeCycle::UnloadScenes();
    activeName = request.name;
  }
  // In Replace mode the name is already set here, so code that runs during the waking sees the new
  // ActiveName, while progress and isDone change only afterwards.
  LifeCycle::Wake(request.objects, nullptr);
  request.load->progress = 1;
  request.load->isDone = true;
}

template <class Visit>
void VisitActive(const std::vector<Ref<SceneObject>>& objects, const Visit& visit) {
  for (const Ref<SceneObject>& object : objects) {
    if (object->IsActive()) {
      visit(object);
      VisitActive(object->Children(), visit);
    }
  }
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::Load(int index, SceneMode mode) {
  const std::vector<std::string> names = Listed();
  if (!HasIndex(names, index)) {
    throw ContentError("scenes.json lists no scene " + std::to_string(index));
  }
  return Load(names[index], mode);
}

// Only queues: a name that cannot be built shows up in AdvanceLoads, not here.
std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name, SceneMode mode) {
  requests.push_back({name, mode, std::make_shared<SceneLoad>(), {}});
  return requests.back().load;
}

std::vector<std::string> Scenes::Listed() {
  std::vector<std::string> names;
  const Json json = ContentFiles::Exists("scenes.json") ? ContentFiles::ReadJson("scenes.json") : Json();
  for (const Json& name : json.Items()) {
    names.push_back(name.AsText());
  }
  return names;
}

const std::string& Scenes::ActiveName() {
  return activeName;
}

void Scenes::AdvanceLoads() {
  // What the hooks of an opening scene ask for waits for the next frame.
  for (size_t waiting = requests.size(); waiting > 0; --waiting) {
    if (requests.front().load->progress < kReadyProgress) {
      Build(requests.front());
    }
    if (!requests.front().load->allowActivation) {
      // The held request stays at the front, already built, so the next call skips Build. Those
      // behind it are not built meanwhile.
      return;
    }
    const Request request = std::move(requests.front());
    // Removed before Open, so that a request made while it opens joins a queue that no longer
    // holds this one.
    requests.pop_front();
    Open(request);
  }
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
  return LifeCycle::TopsWhere([](const SceneObject&) { return true; });
}

Ref<SceneObject> Scenes::FindObject(std::string_view path) {
  const size_t slash = path.find('/');
  Ref<SceneObject> found;
  VisitActive(Roots(), [&](const Ref<SceneObject>& object) {
    // For "Level/Door/Handle", active objects called "Level", at whatever depth, are asked for
    // their child "Door/Handle". The walk cannot stop early, so after a match the later visits
    // return at once.
    if (found || object->Name() != path.substr(0, slash)) {
      return;
    }
    const Ref<SceneObject> match =
        slash == std::string_view::npos ? object : object->FindChild(path.substr(slash + 1));
    // VisitActive vouches for the object only, not for a child found below it. An inactive match
    // lets the search go on.
    if (match && match->IsActiveInHierarchy()) {
      found = match;
    }
  });
  return found;
}

std::vector<Ref<SceneObject>> Scenes::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  VisitActive(Roots(), [&](const Ref<SceneObject>& object) {
    if (object->Tag() == tag) {
      found.push_back(object);
    }
  });
  return found;
}

std::vector<Component*> Scenes::Collect(SceneObject::ComponentTest test, Inactive inactive) {
  std::vector<Component*> found;
  for (const std::unique_ptr<SceneObject>& top : LifeCycle::TopObjects(false)) {
    // CollectComponentsInTree does not test the object it is called on, so the top's own flag is
    // tested here.
    if (top->IsActive() || inactive == Inactive::Include) {
      top->CollectComponentsInTree(test, inactive, found);
    }
  }
  return found;
}
