/*
 * Chooses a quality level in steps, where a later rule overrides an earlier one.
 */
#include "shell/startup/quality_rules.h"

#include <optional>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"

namespace {

// Both lines go to the log as errors, though neither reports one.
void ApplyModelRule() {
  const std::vector<std::string> slowModels = {"iPad7,11", "iPad7,12", "iPhone10,3", "iPhone10,6",
                                               "iPhone11,8"};
  if (Contains(slowModels, Device::Model())) {
    Device::SetQualityLevel(1);
    LogError("Set Medium Quality Level!");
  } else {
    LogError("Using default Very High Quality Level!");
  }
}

std::optional<int> QualityForSystem() {
  constexpr std::pair<std::string_view, int> kByApi[] = {
      {"API-23", 3}, {"API-24", 2}, {"API-25", 2}, {"API-26", 1}, {"API-27", 1}, {"API-28", 1},
      {"API-29", 0}, {"API-30", 0}, {"API-31", 0}, {"API-32", 0}, {"API-33", 0},
  };
  for (const auto& [api, quality] : kByApi) {
    if (Contains(Device::SystemText(), api)) {
      return quality;
    }
  }
  // For a system that is not in the table, shader level 45 or higher gives quality 0. Below that
  // there is no answer, and the level left by ApplyModelRule stands.
  return Device::ShaderLevel() >= 45 ? std::optional(0) : std::nullopt;
}

}  // namespace

void QualityRules::ApplyInPreloader() {
  ApplyModelRule();
  if (const std::optional<int> quality = QualityForSystem()) {
    Device::SetQualityLevel(*quality);
  }
}

void QualityRules::ApplyWithoutPreloader() {
  ApplyModelRule();
  // Of the systems in the table only API-23 is handled on this path, and it gets level 1, where
  // the preloader's path gives it 3.
  if (Contains(Device::SystemText(), "API-23")) {
    Device::SetQualityLevel(1);
  }
}
