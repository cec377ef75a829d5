#pragma once

#include <functional>
#include <string>

#include "engine/core/json.h"

/// Gives the object JSON that a "model" member stands for. Throws ContentError.
using ModelReader = std::function<Json(const Json& model)>;

/// The JSON of an authored object, with its bases and models worked in at every depth, so that only
/// plain properties, "components" and "children" are left. Throws ContentError.
Json ExpandObjectFile(const std::string& path, const ModelReader& readModel);
