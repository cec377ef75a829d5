#pragma once

#include <functional>
#include <vector>

#include "engine/scene/message_call.h"
#include "publisher/glue/ad_name.h"

class Button;

/// Makes the button on its object open a rewarded video, and hides it at first if that is not ready.
class IsReadyVideo : public Component {
 public:
  void Describe(Fields& fields) override;

  void OpenAD();

  /// Hears how each video ended.
  std::function<void(bool)> callBack;

 private:
  void OnFirstFrame() override;

  Routine WaitUntilReady();
  void OnVideoEnded(bool success);

  ZNTOOL::ADNAME adName = ZNTOOL::ADNAME::banner;
  /// What a watched video earns.
  std::vector<MessageCall> handler;
  Ref<Button> openVideo;
  /// The authored scale.
  Vec3 localState;
  bool isAdReady = false;
};
