#pragma once

#include <string>

#include "engine/java/text_map.h"

namespace Zn {

/// A JSON object of the entries in their order, with no white space.
std::string ToFlatJson(const TextMap& entries);

/// The members of a JSON object, each as text. Anything else gives no entries.
TextMap FromFlatJson(const std::string& text);

}  // namespace Zn
