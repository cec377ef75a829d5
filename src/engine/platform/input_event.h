#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/maths.h"

/// The keys that the game can ask about. `Back` is Escape on a keyboard.
// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Space, Enter, Backspace, Back,
};
// clang-format on

/// One thing that the player did. The window makes these from real devices; tests and the player bot
/// make the same records by hand. Positions are pixels from the bottom left of the `Screen`.
struct InputEvent {
  enum class Type {
    PointerMove,
    PointerDown,
    PointerUp,
    TouchMove,
    TouchDown,
    TouchUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
  };

  static InputEvent PointerMove(Vec2 at) { return {.type = Type::PointerMove, .position = at}; }
  static InputEvent PointerDown(Vec2 at) { return {.type = Type::PointerDown, .position = at}; }
  static InputEvent PointerUp(Vec2 at) { return {.type = Type::PointerUp, .position = at}; }
  static InputEvent TouchMove(int64_t finger, Vec2 at) { return {Type::TouchMove, at, finger}; }
  static InputEvent TouchDown(int64_t finger, Vec2 at) { return {Type::TouchDown, at, finger}; }
  static InputEvent TouchUp(int64_t finger, Vec2 at) { return {Type::TouchUp, at, finger}; }
  /// Positive notches turn away from the player, and spread the fingers of the pinch.
  static InputEvent Wheel(float notches) { return {.type = Type::Wheel, .notches = notches}; }
  static InputEvent KeyDown(Key key) { return {.type = Type::KeyDown, .key = key}; }
  static InputEvent KeyUp(Key key) { return {.type = Type::KeyUp, .key = key}; }
  static InputEvent Text(std::string utf8) { return {.type = Type::Text, .text = std::move(utf8)}; }

  Type type = Type::PointerMove;
  Vec2 position{0, 0};
  /// Any number from 0 up that stays the same while the finger is down.
  int64_t finger = 0;
  float notches = 0;
  Key key = Key::Space;
  std::string text;
};
