#pragma once

#include <string>
#include <vector>

#include "foundation/screens/ui_popup.h"

class IngredientsOverviewElement;

/// Lists the ingredients that have to be won.
class UI_IngredientsOverview : public UI_Popup {
 public:
  void Describe(Fields& fields) override;

  /// The list is only to be looked at.
  void OnClick(const std::string& /*ingrName*/) {}

 private:
  void OnEnable() override;

  Ref<IngredientsOverviewElement> elementTemplate;
  std::vector<Ref<IngredientsOverviewElement>> overviewElements;
};
