#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "publisher/toolui/ui_base.h"

namespace ZNTOOL {

/// The root of the tool UI. It holds one panel of each class, answers the back key with the exit dialog,
/// and does the tool layer's chores at start-up.
class ZnUIManager : public Component {
 public:
  static Ref<ZnUIManager> Inst() { return instance; }

  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;

  /// Gives the panel; empty when none of that class is listed.
  template <class Panel>
  Ref<UIBase> Show() {
    return ShowAndLog(typeid(Panel));
  }

  template <class Panel>
  void Show(const Json& data) {
    if (const Ref<UIBase> panel = Find(typeid(Panel))) {
      panel->Show(data);
    }
  }

  template <class Panel>
  void Hide() {
    if (const Ref<UIBase> panel = Find(typeid(Panel))) {
      panel->Hide();
    }
  }

  /// From the back key that opens the exit dialog until the dialog is left.
  bool IsQuit() const { return _isQuit; }
  void SetIsQuit(bool value) { _isQuit = value; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<UIBase> Find(std::type_index type) const;
  Ref<UIBase> ShowAndLog(std::type_index type) const;
  void OnBackKey();

  static inline Ref<ZnUIManager> instance;

  std::vector<Ref<UIBase>> _uibase;
  std::map<std::type_index, Ref<UIBase>> DicUIPanel;
  bool _isQuit = false;
};

}  // namespace ZNTOOL
