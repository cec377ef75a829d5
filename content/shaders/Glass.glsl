// Clear where it faces the camera, denser towards its edge, with a bright highlight.
#define CHANNELS
#include "include/common.glsl"
#include "include/lighting.glsl"
#include "include/surface.glsl"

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
  // A hull would show through the glass, so its outline is painted on.
  float line = smoothstep(0.72, 0.8, 1.0 - vNormal.w);
  float shine = Highlight(normal);
  vec3 color = mix(vColor.rgb * Ramp(dot(normal, uToLight) + 0.4), vColor.rgb * vec3(0.36, 0.3, 0.56), line);
  float opacity = mix(_Opacity, 0.75, edge) + 0.25 * line;
  oColor = vec4(mix(color, vec3(1.0), shine), mix(opacity, 0.9, shine) * vColor.a);
}
#endif
