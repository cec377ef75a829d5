#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/event.h"

/// Anything callable as `T(T startValue, T endValue, float t)`.
template <class F, class T>
concept LerpDelegate = std::is_invocable_r_v<T, F&, T, T, float>;

/// Anything callable as `void(T startValue, T endValue, float t)`: it applies the blend itself.
template <class F, class T>
concept LerpDelegateNoReturn = std::is_void_v<std::invoke_result_t<F&, T, T, float>>;

/// A blend of two values as an object.
template <class T>
class LerpDataBase {
 public:
  virtual ~LerpDataBase() = default;
  virtual T Lerp(T startVal, T endVal, float t) = 0;
};

/// What a value lerp calls at its end: nothing, a callback with no arguments, or one that takes the
/// exact end value.
template <class T>
class LerpCompletion {
 public:
  LerpCompletion() = default;
  LerpCompletion(std::nullptr_t) {}

  template <std::invocable<T> F>
  LerpCompletion(F callback) : onComplete(std::move(callback)) {}

  template <std::invocable<> F>
  LerpCompletion(F callback) : onComplete([action = Action(std::move(callback))](T) { CallIfSet(action); }) {}

  Action With(T endValue) const {
    return [callback = onComplete, endValue] { CallIfSet(callback, endValue); };
  }

 private:
  std::function<void(T)> onComplete;
};
