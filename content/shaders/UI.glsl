// An image of the user interface. "_Greyscale" drains its colour.
#include "include/common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Greyscale;

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  PlaceVertex(aPosition);
  vUv = aUv;
  vColor = aColor * _Color;
}
#else
void main() {
  vec4 color = Sample(_MainTex, vUv) * vColor;
  oColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), _Greyscale), color.a);
}
#endif
