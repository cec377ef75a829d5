// A crystal that is dull at a "_Fade" of 0, and shines in "_LitColor" at 1.
#include "include/common.glsl"
#include "include/surface.glsl"

#ifdef OUTLINE
#include "include/outline.glsl"
#else
#include "include/lighting.glsl"

uniform float _Fade;
uniform vec4 _LitColor;

VARYING vec3 vColor;

#ifdef VERTEX
void main() {
  PlaceVertex(WorldPosition());
  float towardLight = dot(WorldNormal(), uToLight);
  vec3 dull = SurfaceColor().rgb * Ramp(towardLight) * (0.9 + 0.25 * towardLight);
  vColor = mix(dull, _LitColor.rgb + 0.3 * towardLight, min(_Fade, 1.0));
}
#else
void main() {
  oColor = vec4(vColor, 1.0);
}
#endif
#endif
