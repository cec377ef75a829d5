#pragma once

// What the bot can see. Nothing here changes the game.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"

/// Where the main camera shows a point of the world.
Vec2 PixelOf(Vec3 worldPoint);
/// The middle of a UI rectangle, or else where the object's origin is shown.
Vec2 PixelOf(Ref<SceneObject> object);
/// A pixel by fractions of the screen, from its bottom left.
Vec2 PixelAt(float across, float up);

bool IsOnScreen(Vec2 pixel);
/// On the screen, and under no UI.
bool IsClear(Vec2 pixel);

/// A pixel at which a tap would go to this control: it is on show, usable, and not covered there.
std::optional<Vec2> TapPointOf(Ref<SceneObject> control);

/// The active objects that a path names. Each name is that of a descendant, at any depth, of the one
/// before: "GameOver/NextButton".
std::vector<Ref<SceneObject>> FindActive(const std::string& path);
bool IsShown(const std::string& path);
/// The first of them that can be tapped now.
Ref<SceneObject> FindTappable(const std::string& path);
/// Every control that can be tapped now.
std::vector<Ref<SceneObject>> AllTappable();
/// The text of the first label on or below the first active object that the path names.
std::string TextOf(const std::string& path);
