/*
 * Picks the title by the number in its data, then has the guide manager cut one hole in the dim
 * and lift one rectangle above it until Hide.
 */
#include "publisher/toolui/guide/guide_panel.h"

#include "engine/ui/label.h"
#include "publisher/toolui/guide/guide_config.h"
#include "publisher/toolui/guide/guide_manager.h"

namespace ZNTOOL {

void GuidePanel::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields.Value("titleText", titleText);
  fields.Value("Guide", Guide);
  fields.Value("GuideContent", GuideContent);
}

void GuidePanel::Show(const Json& data) {
  UIBase::Show(data);
  // ZnUIManager's Show without data passes an empty Json, which holds no number to look up.
  titleText->SetText(GuideData::GetGuideData().at(GuideType{data.AsInt()}));
  Guider::GuideManager::inst().SetGuide({Guide}).SetGuideContent({GuideContent}).ShowGuide(true);
}

void GuidePanel::Hide() {
  UIBase::Hide();
  Guider::GuideManager::inst().HideGuide();
}

}  // namespace ZNTOOL
