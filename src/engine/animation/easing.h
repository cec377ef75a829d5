#pragma once

/// How a value travels from one key to the next. The names are those that content uses.
enum class Easing {
  /// Slow at both ends.
  smooth,
  linear,
  /// Holds the old value, and jumps at the end.
  step,
  /// Starts slowly.
  in,
  /// Ends slowly.
  out,
  /// Overshoots, and settles.
  back,
  /// Draws back before it goes.
  windup,
  /// Lands like a dropped ball.
  bounce,
  /// Overshoots several times, like a spring.
  elastic,
};

/// The share of the way made at `t`: 0 at 0 and 1 at 1, but not always in between.
float Ease(Easing easing, float t);
