// Copies "_MainTex" and stamps the brush "_SplatTex" on it in "_Color", at "_Coordinate", turned by
// "_Rotation" radians. The stamp is the map's width divided by "_SizeDivisor".
#include "include/common.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _SplatTex;
uniform vec4 _Color;
uniform vec4 _Coordinate;
uniform float _SizeDivisor;
uniform float _Rotation;

VARYING vec2 vUv;
VARYING vec2 vBrushUv;

#ifdef VERTEX
void main() {
  PlaceVertex(aPosition);
  vUv = aUv;
  mat2 turn = mat2(cos(_Rotation), -sin(_Rotation), sin(_Rotation), cos(_Rotation));
  vBrushUv = turn * (aUv - _Coordinate.xy) * _SizeDivisor + 0.5;
}
#else
void main() {
  vec2 inside = step(abs(vBrushUv - 0.5), vec2(0.5));
  float cover = texture(_SplatTex, vBrushUv).a * inside.x * inside.y;
  oColor = mix(Sample(_MainTex, vUv), _Color, cover);
}
#endif
