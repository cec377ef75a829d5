// A swept road. Across it, v runs from 0 to 1 and the deck lies between 0.2 and 0.8; along it, each whole u
// is one dash of the middle line and one pair of kerb stones.
#include "include/common.glsl"
#include "include/lighting.glsl"

uniform vec4 _Color;
uniform vec4 _KerbColor;

VARYING vec2 vUv;
VARYING vec3 vNormal;

#ifdef VERTEX
void main() {
  PlaceVertex(WorldPosition());
  vUv = aUv;
  vNormal = WorldNormal();
}
#else
void main() {
  float fromMiddle = abs(vUv.y - 0.5);
  float alternate = step(0.5, fract(vUv.x));
  vec3 deck = mix(_Color.rgb, _KerbColor.rgb, step(fromMiddle, 0.015) * alternate);
  vec3 kerb = _KerbColor.rgb * mix(1.0, 0.8, alternate);
  vec3 paint = fromMiddle > 0.3 ? kerb : deck;
  oColor = vec4(paint * Ramp(dot(normalize(vNormal), uToLight)), 1.0);
}
#endif
