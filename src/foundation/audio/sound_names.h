#pragma once

#include <array>

/// The names of the SoundManager's sounds. `allIds` is the list of choices for authors.
struct SoundNames {
  static constexpr const char* MenuClick = "MenuClick";
  static constexpr const char* PopupOpen = "PopupOpen";
  static constexpr const char* PopupClose = "PopupClose";
  static constexpr const char* Death = "Death";
  static constexpr const char* Confetti = "Confetti";
  static constexpr const char* Bounce = "Bounce";
  static constexpr const char* CollectStar = "CollectStar";
  static constexpr const char* Booster = "Booster";

  static constexpr std::array allIds{"",       MenuClick, PopupOpen,   PopupClose, Death,
                                     Confetti, Bounce,    CollectStar, Booster};
};

/// The names of its music tracks.
struct MusicNames {
  static constexpr const char* MainTrack = "MainTrack";

  static constexpr std::array allIds{"", MainTrack};
};
