// Washes a model in "_Color" as strongly as "_Fade" says; "_Rim" keeps the wash to its edge.
#include "include/common.glsl"

uniform vec4 _Color;
uniform float _Fade;
uniform float _Rim;

VARYING float vOpacity;

#ifdef VERTEX
void main() {
  vec3 world = WorldPosition();
  PlaceVertex(world);
  float edge = 1.0 - abs(dot(WorldNormal(), ToEye(world)));
  vOpacity = _Color.a * _Fade * mix(1.0, edge * 1.5, _Rim);
}
#else
void main() {
  oColor = vec4(_Color.rgb, vOpacity);
}
#endif
