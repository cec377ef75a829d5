#pragma once

#include "engine/platform/application.h"
#include "engine/scene/component.h"

/// A bare exit question for a scene of its own, apart from the tool UI and its ZNTOOL::ExitPanel.
class ExitPanel : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Message("SureClick", &ExitPanel::SureClick);
    fields.Message("CancleClick", &ExitPanel::CancleClick);
  }

  void SureClick() { Application::RequestQuit(0); }
  void CancleClick() { Owner()->SetActive(false); }
};
