#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "publisher/glue/ad_name.h"

namespace ZNTOOL {

/// The game's way to its ads. In ad-debug mode every video is ready and rewards at once.
class AdManager {
 public:
  static constexpr const char* AdLog = "JqOrrinLog";

  static AdManager* Instance();

  /// A position that has been ready once stays ready. Every true answer is an analytics event.
  bool IsAdReady(ADNAME adName);
  /// Opens the banner or an interstitial. One that is not ready is skipped.
  void OpenAd(ADNAME adName);
  /// Opens a rewarded video. The callback runs once, with true when the reward is earned: at once if no
  /// video is shown, and otherwise later, when whatever asked may be gone. One video is open at a time:
  /// a request while one is open gets false at once, so that one answer never pays twice.
  void OpenAd(ADNAME adName, std::function<void(bool)> callBackFun);
  void CloseAd(ADNAME adName);

  /// Whether the position is barred.
  bool IsAdBe(ADNAME adName) const;
  std::vector<ADNAME> plaqueName() const { return _plaqueName; }

 private:
  bool RefuseIfBarred(ADNAME adName) const;
  bool RefuseIfVideoOpen(const std::string& name) const;

  std::set<std::string> adReady;
  std::vector<ADNAME> _plaqueName;
  /// From the opening of a rewarded video to its answer.
  bool videoOpen = false;
};

}  // namespace ZNTOOL
