/*
 * Defines the guides and the asset that lists their titles, which GuideData turns into a map for
 * lookup by guide.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace ZNTOOL {

// GuideConfig::Check goes through these values, so a new one needs its own entry in the asset.
enum class GuideType { LEVEL_FOUR };

struct TitleConfig {
  void Describe(Fields& fields) {
    fields.Value("guideName", guideName);
    fields.Value("guideTitle", guideTitle);
  }

  GuideType guideName = GuideType::LEVEL_FOUR;
  std::string guideTitle;
};

/// The title of each guide.
class GuideConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;

  std::vector<TitleConfig> titleConfig;
};

class GuideData {
 public:
  /// The titles of the asset "GuideConfig".
  static const std::map<GuideType, std::string>& GetGuideData();
};

}  // namespace ZNTOOL
