// Level water in a model's own colour, with glints that drift over it.
#include "include/common.glsl"
#include "include/surface.glsl"

VARYING vec3 vColor;
VARYING vec2 vPlace;

#ifdef VERTEX
void main() {
  vec3 world = WorldPosition();
  PlaceVertex(world);
  vColor = SurfaceColor().rgb;
  vPlace = vec2(world.x, world.z + world.y);
}
#else
void main() {
  vec2 p = vPlace;
  float crest = Sine(p.y * 6.0 + Sine(p.x * 2.6 + uTime * 1.3) * 0.9);
  float gust = Sine(p.x * 1.7 + p.y * 1.1 - uTime * 0.5) * Sine(p.y * 1.9 - p.x * 0.6 + uTime * 0.4);
  float glint = smoothstep(1.42, 1.5, crest + gust * 0.7);
  oColor = vec4(mix(vColor, vec3(1.0), 0.65 * glint + 0.05 * gust + 0.05), 1.0);
}
#endif
