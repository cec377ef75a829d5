// A camera's background: a vignette with a glow and twinkling stars. It dims with the main light.
#include "include/common.glsl"
#include "include/lighting.glsl"

uniform vec4 _Color;      // At the centre.
uniform vec4 _EdgeColor;
uniform vec4 _GlowColor;
uniform vec4 _Glow;       // x, y: its centre in the viewport; z: its radius in screen heights.
uniform vec4 _StarColor;

VARYING vec2 vPoint;  // From the centre of the view, in screen heights.

#ifdef VERTEX
void main() {
  // On the far plane, so that only what no model covers is shaded.
  gl_Position = vec4(aUv * 2.0 - 1.0, 1.0, 1.0);
  vPoint = (aUv - 0.5) * vec2(uViewSize.x / uViewSize.y, 1.0);
}
#else
// At most one four-pointed star in each cell of a grid.
float Star() {
  const float kCells = 9.0;
  vec2 grid = vPoint * kCells + 20.35;
  // Steps of irrational size spread the stars evenly, where a true hash would leave clumps and voids.
  vec2 cell = floor(grid);
  vec3 random = fract(cell.x * vec3(0.318, 0.819, 0.7549) + cell.y * vec3(0.671, 0.437, 0.5698));
  random.xy = fract(random.xy * random.yx * 23.0);

  float twinkle = abs(2.0 * fract(random.z * 9.0 + uTime * 0.3) - 1.0);
  float radius = (0.08 + 0.25 * random.z) * (0.7 + 0.3 * twinkle);
  vec2 arms = sqrt(abs(fract(grid) - 0.2 - 0.6 * random.xy) / radius);
  float sharpness = radius * uViewSize.y / kCells * 0.5;
  return clamp((1.0 - arms.x - arms.y) * sharpness, 0.0, 1.0) * step(random.z, 0.42);
}

void main() {
  vec2 fromCentre = (vPoint - vec2(0.0, 0.06)) * vec2(1.25, 1.0);
  vec3 color = mix(_Color.rgb, _EdgeColor.rgb, smoothstep(-0.1, 0.66, length(fromCentre)));

  vec2 fromGlow = (vPoint - (_Glow.xy - 0.5) * vec2(uViewSize.x / uViewSize.y, 1.0)) / _Glow.z;
  float glow = max(1.0 - dot(fromGlow, fromGlow), 0.0);
  color = mix(color, _GlowColor.rgb, glow * glow * glow * _GlowColor.a);

  color *= mix(kNight, vec3(1.0), uLight.a);
  oColor = vec4(mix(color, _StarColor.rgb, Star() * _StarColor.a), 1.0);
}
#endif
