/*
 * Creates two objects that outlive scene changes, each from its template. One that is already
 * present is not made again, so repeated calls are fine, and a template that is not found is
 * skipped silently.
 */
#include "shell/startup/loading_ui_panel.h"

#include "engine/assets/content.h"
#include "engine/scene/scenes.h"
#include "publisher/glue/yuans_ht_panel.h"
#include "publisher/toolui/zn_ui_manager.h"

namespace ZNTOOL {
namespace {

template <class T>
void CreateUnlessPresent(const std::string& templateName) {
  if (Scenes::Find<T>()) {
    return;
  }
  if (const Ref<SceneObject> original = Content::Template(templateName)) {
    Instantiate(original)->KeepAcrossScenes();
  }
}

}  // namespace

void LoadingUIPanel::StartZnTool() {
  CreateUnlessPresent<ZnUIManager>("UI/JQUIManager");
  CreateUnlessPresent<YuansHTPanel>("UI/JQHTYSPanel");
}

}  // namespace ZNTOOL
