// A model's own colours, untouched by light.
#define CHANNELS
#define REDUCIBLE
#include "include/common.glsl"
#include "include/surface.glsl"

#ifdef OUTLINE
#include "include/outline.glsl"
#else
uniform vec4 _Emission;

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  PlaceVertex(WorldPosition());
  vColor = SurfaceColor() + vec4(_Emission.rgb * _Emission.a, 0.0);
}
#else
void main() {
  ApplyClipPlane();
  oColor = vColor;
}
#endif
#endif
