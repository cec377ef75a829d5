#pragma once

#include <vector>

#include "engine/scene/component.h"

class UiRect;

namespace ZNTOOL {

/// The anchors of the native ad.
enum class YUANSTYPE { UP, DOWN, LEFT, RIGHT };
/// The anchors of the floating ad.
enum class HTTYPE { LEFT, RIGHT };

/// Places the two ads that lie over the game's screens: the native ad and the floating mini-video.
class YuansHTPanel : public Component {
 public:
  static constexpr const char* kFloatingPosition = "mini_video";

  /// Empty until the start screen has made it, and again at quit.
  static Ref<YuansHTPanel> Instance() { return instance; }

  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;

  /// Opens or closes the native ad. Requests do not nest: the first to close it closes it for all.
  void SetYuans(bool state, YUANSTYPE type = YUANSTYPE::DOWN);

  /// Whether nothing asks for the floating ad to be hidden.
  bool HTState() const { return htNumber == 0; }
  /// False adds a request to hide the floating ad, and true takes one back.
  void SetHTState(bool value);
  /// Opens or closes the floating ad, whatever the requests.
  void SetHT(bool state, int htState = 0);

  /// The pending requests to hide the floating ad. The screen controller takes back the first.
  int htNumber = 1;

 private:
  void OnCreate() override;

  static inline Ref<YuansHTPanel> instance;

  std::vector<Ref<UiRect>> Yuans;
  std::vector<Ref<UiRect>> Ht;
  HTTYPE htType = HTTYPE::LEFT;
  bool yuansState = false;
};

}  // namespace ZNTOOL
