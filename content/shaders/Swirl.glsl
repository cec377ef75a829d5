// A whirlpool of light in the circle that fits a quad.
#include "include/common.glsl"

uniform vec4 _Color;
uniform vec4 _ArmColor;

VARYING vec2 vOffset;

#ifdef VERTEX
void main() {
  PlaceVertex(WorldPosition());
  vOffset = aUv * 2.0 - 1.0;
}
#else
void main() {
  float radius = length(vOffset);
  if (radius > 1.0) {
    discard;
  }
  float arms = Sine(atan(vOffset.y, vOffset.x) * 3.0 + radius * 9.0 + uTime * 3.0);
  vec3 color = mix(_Color.rgb, _ArmColor.rgb, smoothstep(0.0, 0.25, arms) * 0.6 + (1.0 - radius) * 0.4);
  oColor = vec4(mix(color, vec3(1.0), 1.0 - smoothstep(0.05, 0.55, radius)), 1.0);
}
#endif
