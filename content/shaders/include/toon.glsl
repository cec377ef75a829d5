// Toon shading of a baked model, whose vertex alpha holds its occlusion.
// Define CHANNELS for the four colour channels, HIGHLIGHT for a hard highlight, GLITTER for sparkles.

#include "include/common.glsl"
#include "include/surface.glsl"

#ifdef OUTLINE
#include "include/outline.glsl"
#else
#include "include/lighting.glsl"

uniform float _Highlight;
uniform vec4 _Emission;

VARYING vec4 vColor;
VARYING vec4 vNormal;  // w: how squarely the surface faces the camera.
VARYING vec3 vGlow;

#ifdef GLITTER
#include "include/glitter.glsl"
VARYING vec3 vLocal;
#endif

#ifdef VERTEX
void main() {
  vec3 world = WorldPosition();
  vec3 normal = WorldNormal();
  vec4 surface = SurfaceColor();
  PlaceVertex(world);
  vColor = vec4(surface.rgb * mix(kOccluded, vec3(1.0), aColor.a), surface.a);
  vNormal = vec4(normal, abs(dot(normal, ToEye(world))));
  vGlow = surface.rgb * PointLight(world, normal) + _Emission.rgb * _Emission.a;
#ifdef GLITTER
  vLocal = aPosition * uModelScale;
#endif
}
#else
void main() {
  ApplyClipPlane();
  vec3 normal = normalize(vNormal.xyz);
  float towardLight = dot(normal, uToLight);
  vec3 color = vColor.rgb * Ramp(towardLight) + Rim(vNormal.w, towardLight) + vGlow;
#ifdef HIGHLIGHT
  color += _Highlight * Highlight(normal);
#endif
#ifdef GLITTER
  color = Glitter(color, vLocal);
#endif
  oColor = vec4(color, vColor.a);
}
#endif
#endif
