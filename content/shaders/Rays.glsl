// Turning rays of light on an upright quad. They fade out before they meet the table.
#include "include/common.glsl"

uniform vec4 _Color;

VARYING vec3 vPoint;  // x, y: from the middle; z: the height above the table.

#ifdef VERTEX
void main() {
  vec3 world = WorldPosition();
  PlaceVertex(world);
  vPoint = vec3(aUv * 2.0 - 1.0, world.y);
}
#else
void main() {
  float away = length(vPoint.xy);
  float ray = smoothstep(-0.15, 0.15, Sine(atan(vPoint.y, vPoint.x) * 11.0 + uTime * 2.0));
  float strength = smoothstep(1.0, 0.25, away) * mix(ray, 1.0, smoothstep(0.6, 0.1, away));
  vec4 color = _Color * uTint;
  oColor = vec4(color.rgb, color.a * strength * smoothstep(0.0, 2.0, vPoint.z));
}
#endif
