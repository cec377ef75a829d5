#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Hv::AppIcon {

/// Whether the application's icon may change, and which it starts with.
class DynamicAppIconConfig : public Asset {
 public:
  void Describe(Fields& fields) override {
    fields.Value("isActive", isActive);
    fields.Value("defaultAppIconName", defaultAppIconName);
  }

  bool isActive = true;
  std::string defaultAppIconName;
};

class DynamicAppIcon {
 public:
  /// Does nothing: this platform cannot change an application's icon.
  static void SetIcon(const std::string& /*iconName*/) {}
};

}  // namespace Hv::AppIcon
