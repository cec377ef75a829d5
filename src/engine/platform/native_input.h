#pragma once

#include <optional>

#include "engine/platform/input_event.h"

union SDL_Event;

/// The input that an SDL event stands for, if any. `windowSize` is in window units, which on a dense
/// display are larger than the drawable's pixels. Private to this folder.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2 windowSize);
