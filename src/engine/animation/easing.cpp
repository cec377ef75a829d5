/*
 * Hands the share of time to the GLM function for the chosen curve.
 */
#include "engine/animation/easing.h"

#include "engine/core/maths.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

float Ease(Easing easing, float t) {
  // The ends are settled before the switch, so step gives 1 at t = 1 although its case returns 0.
  if (t <= 0 || t >= 1) {
    return Clamp01(t);
  }
  switch (easing) {
    case Easing::smooth:
      return glm::sineEaseInOut(t);
    case Easing::linear:
      return t;
    case Easing::step:
      return 0;
    case Easing::in:
      return glm::quadraticEaseIn(t);
    case Easing::out:
      return glm::quadraticEaseOut(t);
    case Easing::back:
      return glm::backEaseOut(t);
    case Easing::windup:
      return glm::backEaseIn(t);
    case Easing::bounce:
      return glm::bounceEaseOut(t);
    case Easing::elastic:
      return glm::elasticEaseOut(t);
  }
  return t;
}
