#pragma once

#include <string>

#include "engine/java/text_map.h"

namespace Zn {

/// A JSON object of the entries in their order, with no white space. Keys and values are escaped: put in as
/// they stand, a quote in a value would end the text there and let the rest of the value add keys of its own.
std::string ToFlatJson(const TextMap& entries);

/// The members of a JSON object, each as text. Anything else gives no entries.
TextMap FromFlatJson(const std::string& text);

}  // namespace Zn
