#pragma once

#include "engine/scene/component.h"

namespace ZNTOOL {

/// Starts the garden's ad offer, and takes its period from the online configuration.
///
/// The SDK answers only whoever asked for the configuration last, so this must start after HttpConfig.
class GetWebManager : public Component {
 public:
  static Ref<GetWebManager> Instance() { return instance; }

  void SetAdPlaqueTime();

  /// Whether the configuration has arrived.
  bool IsResult = false;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void OnConfig(bool result);

  static inline Ref<GetWebManager> instance;
};

}  // namespace ZNTOOL
