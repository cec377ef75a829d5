// The garden's ground. Its fine detail is drawn here, so that it is sharp at any zoom and costs no triangles.
// A model marks open country with the channel R, and the chequered lawn with G.
#include "include/common.glsl"

uniform vec4 _PatchColor;  // Multiplies the broad patches, the dark squares and, thrice over, the tufts.
uniform vec4 _SpeckColor;
uniform float _Tufts;  // The share of square units that have a tuft, and that have a speck.
uniform float _Specks;
uniform float _Twinkle;

VARYING vec3 vColor;
VARYING vec2 vPlace;
VARYING vec3 vCover;  // Country, lawn, and the width of a pixel.

#ifdef VERTEX
#include "include/lighting.glsl"

void main() {
  vec3 normal = WorldNormal();
  PlaceVertex(WorldPosition());
  vColor = aColor.rgb * Ramp(dot(normal, uToLight)) / kLit;  // Level ground keeps its painted colour.
  vPlace = aPosition.xz;
  vCover = vec3(aChannels.rg * smoothstep(0.6, 0.9, normal.y), gl_Position.w / uViewSize.y);
}
#else
vec3 Random(vec2 square) {
  vec3 mixed = fract(square.xyx * vec3(0.1031, 0.1030, 0.0973));
  mixed += dot(mixed, mixed.yxz + 33.33);
  return fract((mixed.xxy + mixed.yzz) * mixed.zyx);
}

// A triangle wave from -1 to 1, with a period of 1.
vec2 Zigzag(vec2 x) {
  return abs(fract(x) - 0.5) * 4.0 - 1.0;
}

// How much of a pixel lies inside an edge at this distance, in pixels.
float Inside(float pixels) {
  return clamp(0.5 - pixels, 0.0, 1.0);
}

// The distance to three blades that fan out of one root.
float Tuft(vec2 p) {
  p.x = abs(p.x);
  vec2 side = vec2(p.x * 0.85 - p.y * 0.52 - 0.05, p.x * 0.52 + p.y * 0.85);
  return min(length(vec2(p.x, (p.y - 0.09) * 0.24)), length(vec2(side.x, (side.y - 0.09) * 0.3))) - 0.036;
}

void main() {
  vec2 p = vPlace;
  float perPixel = 1.0 / vCover.z;
  float grassy = vCover.x + vCover.y;
  vec2 wave = Sine(p * 0.42 + Sine(p.yx * 0.73) * 1.1);
  vec2 squares = Zigzag((p + 2.0) / 4.0 + 0.5);
  float dark = vCover.x * Inside((wave.x * wave.y + 0.22) * perPixel);
  dark += vCover.y * Inside(sign(squares.x * squares.y) * min(abs(squares.x), abs(squares.y)) * perPixel);

  vec3 random = Random(floor(p));
  vec2 offset = fract(p) - 0.25 - 0.5 * random.xy;
  dark += 2.2 * grassy * step(random.z, _Tufts) * Inside(Tuft(offset) * perPixel);
  vec3 color = vColor * (1.0 + (_PatchColor.rgb - 1.0) * dark);

  float radius = 0.06 + _Twinkle * Zigzag(random.xx * 9.0 + uTime * 0.3).x;
  float speck = step(1.0 - _Specks, random.z) * Inside((length(offset) - radius) * perPixel);
  oColor = vec4(mix(color, _SpeckColor.rgb, speck * grassy), 1.0);
}
#endif
