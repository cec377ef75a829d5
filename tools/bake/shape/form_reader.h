#pragma once

#include <optional>

#include "bake/shape/form.h"

namespace bake {

/// The form that one of an object's keys names, about its own origin.
std::optional<Form> ReadForm(const Value& shape);

}  // namespace bake
