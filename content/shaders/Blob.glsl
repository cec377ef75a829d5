// A soft round spot on a quad: a shadow or a glow. "_Softness" is the share of its radius that fades.
#define REDUCIBLE
#include "include/common.glsl"

uniform vec4 _Color;
uniform float _Softness;

VARYING vec2 vOffset;

#ifdef VERTEX
void main() {
  PlaceVertex(WorldPosition());
  vOffset = aUv * 2.0 - 1.0;
}
#else
void main() {
  vec4 color = _Color * uTint;
  color.a *= smoothstep(0.0, _Softness, 1.0 - length(vOffset));
#ifdef MULTIPLIED
  color.rgb = mix(vec3(1.0), color.rgb, color.a);
#endif
  oColor = color;
}
#endif
