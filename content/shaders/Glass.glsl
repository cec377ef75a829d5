// Clear where it faces the camera, denser towards its edge, with a bright highlight.
#define CHANNELS
#include "include/common.glsl"
#include "include/lighting.glsl"
#include "include/surface.glsl"

#ifdef OUTLINE
#include "include/outline.glsl"
#else
uniform float _Opacity;

VARYING vec4 vColor;
VARYING vec4 vNormal;  // w: how squarely the surface faces the camera.

#ifdef VERTEX
void main() {
  vec3 world = WorldPosition();
  vec3 normal = WorldNormal();
  PlaceVertex(world);
  vColor = SurfaceColor();
  vNormal = vec4(normal, abs(dot(normal, ToEye(world))));
}
#else
void main() {
  ApplyClipPlane();
  vec3 normal = normalize(vNormal.xyz);
  float edge = smoothstep(0.3, 0.8, 1.0 - vNormal.w);
  float shine = smoothstep(0.986, 0.992, dot(normal, uHalfway)) * uLight.a;
  vec3 color = vColor.rgb * Ramp(dot(normal, uToLight) + 0.4);
  oColor = vec4(mix(color, vec3(1.0), shine), mix(mix(_Opacity, 0.8, edge), 0.8, shine) * vColor.a);
}
#endif
#endif
