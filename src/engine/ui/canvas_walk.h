#pragma once

#include "engine/scene/scene_object.h"

class Canvas;
class DrawList;

// Both walks take a canvas's tree in the same order: parents before children, siblings in turn, and inner
// canvases afterwards by their sorting order.

void DrawCanvas(Canvas& root, DrawList& list);

/// The object of the last drawn hittable graphic that takes a pixel.
Ref<SceneObject> HitCanvas(Canvas& root, Vec2 pixel);
