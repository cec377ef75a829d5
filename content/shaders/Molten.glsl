// The part of a closed volume below "_Plane", with the cut shaded as a simmering surface.
#include "include/common.glsl"
#include "include/surface.glsl"

#ifndef CLIPPED
const vec4 _Plane = vec4(0.0, -1.0, 0.0, 0.0);
#endif

VARYING vec4 vColor;
VARYING vec3 vWorld;
VARYING vec3 vMiddle;

#ifdef VERTEX
void main() {
  vWorld = WorldPosition();
  vMiddle = uModel[3].xyz;
  vColor = SurfaceColor();
  PlaceVertex(vWorld);
}
#else
void main() {
  ApplyClipPlane();
  // Where the line of sight has passed through the surface.
  vec3 toEye = uEye.xyz - vWorld * uEye.w;
  vec3 point = vWorld - toEye * dot(_Plane, vec4(vWorld, 1.0)) / min(dot(_Plane.xyz, toEye), -1e-3);
  vec3 offset = point - vMiddle;
  float radius = length(offset - _Plane.xyz * dot(offset, _Plane.xyz));
  float ring = smoothstep(0.75, 0.85, Sine(radius * 9.0 - uTime * 3.0));
  vec3 color = mix(vColor.rgb * 0.85 + 0.2, vColor.rgb * 0.88, smoothstep(0.2, 1.3, radius));
  oColor = vec4(color + 0.08 * ring, 1.0);
}
#endif
