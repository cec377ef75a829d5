#pragma once

#include "engine/scene/scene_object.h"
#include "sheet/sheet_options.h"

/// Builds a scene, template or model without the game's own components, dresses it as the options say, and
/// gives its top objects, still dormant. What is wrong with it is printed.
std::vector<Ref<SceneObject>> BuildSubject(const std::string& name, const SheetOptions& options);

/// Throws for a text that is not a colour.
Color ParseColor(const std::string& text);
