// The images and text of the user interface. "_Greyscale" drains their colour.
//
// A vertex's extra values are: the distance value at which a glyph ends (0 for an image), how sharply it
// ends, and greyness of its own.
#include "include/common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Greyscale;

VARYING vec2 vUv;
VARYING vec4 vColor;
flat VARYING vec3 vStyle;

#ifdef VERTEX
void main() {
  PlaceVertex(aPosition);
  vUv = aUv;
  vColor = aColor * _Color;
  vStyle = vec3(aChannels.xy, max(aChannels.z, _Greyscale));
}
#else
void main() {
  vec4 color = Sample(_MainTex, vUv);
  if (vStyle.x > 0.0) {
    color = vec4(1.0, 1.0, 1.0, clamp((color.a - vStyle.x) * vStyle.y + 0.5, 0.0, 1.0));
  }
  color *= vColor;
  oColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), vStyle.z), color.a);
}
#endif
