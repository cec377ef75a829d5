#pragma once

#include <string>

namespace Zn {

/// The look of a button that a mini-game platform draws.
struct GameClubStyle {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::string backgroundColor;
  std::string borderColor;
  int borderWidth = 0;
  int borderRadius = 0;
  std::string color;
  std::string textAlign = "center";
  int fontSize = 16;
  int lineHeight = 40;
};

using UserInfoButtonStyle = GameClubStyle;

/// The platform's game-club or feedback button.
struct GameClubBase {
  GameClubStyle style;
};

/// The platform's button that asks for the player's profile.
struct UserInfoButton {
  UserInfoButtonStyle style;
};

}  // namespace Zn
