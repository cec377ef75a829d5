// A texture times the vertex colour, unlit: particles, decals and blits.
#include "include/common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  PlaceVertex(WorldPosition());
  vUv = aUv;
  vColor = aColor * _Color * uTint;
}
#else
void main() {
  ApplyClipPlane();
  oColor = Sample(_MainTex, vUv) * vColor;
}
#endif
