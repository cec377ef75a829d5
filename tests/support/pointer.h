#pragma once

#include "engine/scene/scene_object.h"

// These work the pointer as a player does, running frames as they go. Positions are screen pixels.

/// The middle of an object's UI rectangle.
Vec2 ScreenCenterOf(Ref<SceneObject> object);
void TapAt(Vec2 pixel);
/// Taps where the object is, and so whatever covers it there.
void TapOn(Ref<SceneObject> object);
/// Presses, moves in even steps and lets go.
void DragAcross(Vec2 from, Vec2 to, int frames = 10);
