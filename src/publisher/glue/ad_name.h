#pragma once

#include <string>

namespace ZNTOOL {

/// The ad positions. The SDK knows each by its name, exactly as written.
enum class ADNAME {
  banner,
  /// The native ad.
  load_msg,

  // Interstitials.
  exit_game,
  level_win,
  level_fail,
  game_win,
  game_fail,
  activity_win,
  active_plaqueA,

  // Rewarded videos.
  item_mfzs,
  double_mfzs,
  fast_mfzs,
  box_mfzs,
  upgrade_dj_mfzs,
  pass_mfzs,
  dj_mfzs,
  gift_mfzs,

  NONE,
};

class AdNameHelp {
 public:
  /// The banner, whatever the name.
  static ADNAME GetAdName(const std::string& /*name*/) { return ADNAME::banner; }
};

}  // namespace ZNTOOL
