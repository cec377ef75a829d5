#pragma once

#include <string>
#include <vector>

#include "foundation/common/custom_save_load_behaviour.h"

/// A run of level segments for authoring tools. The game only lists them.
class LevelSequence : public CustomSaveLoadBehaviour {
 public:
  void Describe(Fields& fields) override {
    CustomSaveLoadBehaviour::Describe(fields);
    fields.Value("levelSegmentNames", levelSegmentNames);
  }

  std::vector<std::string> levelSegmentNames;

 protected:
  void UpdatePreview() {}
  void CleanupForSaving() {}
};
