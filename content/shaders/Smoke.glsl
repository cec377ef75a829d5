// A billowing cloud in two tones of one colour.
#include "include/common.glsl"
#include "include/surface.glsl"

#ifdef OUTLINE
#include "include/outline.glsl"
#else
#include "include/lighting.glsl"
#include "include/vivid.glsl"

uniform vec4 _ColorShadow;

VARYING vec3 vNormal;

#ifdef VERTEX
void main() {
  PlaceVertex(WorldPosition());
  vNormal = WorldNormal();
}
#else
void main() {
  float towardLight = dot(normalize(vNormal), uToLight);
  vec3 shade = Vivid(_ColorShadow.rgb) * mix(kShade, vec3(1.0), 0.45) + 0.08;
  vec3 lit = mix(Vivid(_Color.rgb), vec3(1.0), 0.2 + 0.35 * smoothstep(0.72, 0.8, towardLight));
  oColor = vec4(mix(shade, lit, smoothstep(0.15, 0.3, towardLight)), 1.0);
}
#endif
#endif
