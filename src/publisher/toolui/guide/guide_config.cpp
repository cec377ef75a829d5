/*
 * Describes and checks the guide titles, and gives them as a map that is filled from the asset on
 * first use and then kept.
 */
#include "publisher/toolui/guide/guide_config.h"

#include <algorithm>

#include "engine/assets/content.h"

namespace ZNTOOL {

void GuideConfig::Describe(Fields& fields) {
  fields.Value("titleConfig", titleConfig);
}

void GuideConfig::Check(Problems& problems) {
  for (const GuideType type : EnumValues<GuideType>()) {
    // Reports a missing title and a repeated one; of two entries for one guide, the map below
    // would keep only the first.
    if (std::ranges::count(titleConfig, type, &TitleConfig::guideName) != 1) {
      problems.Report(EnumName(type) + " needs exactly one title");
    }
  }
}

const std::map<GuideType, std::string>& GuideData::GetGuideData() {
  static std::map<GuideType, std::string> getGuideData;
  // An empty map stands for "not loaded yet", so an asset without entries is loaded again at each
  // call.
  if (getGuideData.empty()) {
    for (const TitleConfig& entry : Content::LoadAsset<GuideConfig>("GuideConfig")->titleConfig) {
      getGuideData.emplace(entry.guideName, entry.guideTitle);
    }
  }
  return getGuideData;
}

}  // namespace ZNTOOL
