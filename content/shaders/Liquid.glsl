// The brew: a slow whirl with bubbles and glitter, on a disc whose rim lies at a radius of 0.8. It shines by
// itself. "_Stains" says where the ingredient (red) and the mix (green) show; "_Ripples" where it is stirred up.
#include "include/common.glsl"

uniform vec4 _Color;
uniform vec4 _ColorR;
uniform vec4 _ColorG;
uniform float _Glossiness;
uniform float _Metallic;
uniform float _UseGlitterBase;
uniform vec4 _GlitterColorBase;
uniform sampler2D _Stains;
uniform sampler2D _Ripples;

VARYING vec2 vPoint;  // From the middle; 1 at the rim.

const float kRimRadius = 0.8;

#ifdef VERTEX
void main() {
  PlaceVertex(WorldPosition());
  vPoint = aPosition.xz / kRimRadius;
}
#else
#include "include/vivid.glsl"

const float kEdge = 0.012;

vec2 Turn(vec2 point, float angle) {
  float c = Cosine(angle);
  float s = Sine(angle);
  return vec2(c * point.x - s * point.y, s * point.x + c * point.y);
}

vec3 CellRandom(vec2 cell) {
  vec3 random = fract((cell.x + 9.0) * vec3(0.318, 0.819, 0.7549) + (cell.y + 9.0) * vec3(0.671, 0.437, 0.5698));
  return fract(random * random.yzx * 23.0);
}

// One bubble in each cell of a grid: it swells, and bursts into a ring.
vec3 Bubbles(vec3 color, vec2 point, vec3 light) {
  const float kCells = 2.3;
  vec3 random = CellRandom(floor(point * kCells));
  float life = fract(uTime * (0.25 + 0.2 * random.z) + random.x * 7.0);
  vec2 offset = (fract(point * kCells) - 0.38 - 0.24 * random.xy) / kCells;
  float swell = sqrt(min(life / 0.8, 1.0));
  float burst = max(life - 0.8, 0.0) / 0.2;
  float radius = (0.05 + 0.05 * random.z) * (swell + 0.6 * burst);
  float away = length(offset);
  float inside = smoothstep(radius, radius - kEdge, away);
  float ring = inside * smoothstep(radius - 0.03, radius - 0.03 + kEdge, away);
  if (burst > 0.0) {
    return mix(color, light, ring * (1.0 - burst));
  }
  float glint = smoothstep(0.3 * radius, 0.3 * radius - kEdge, length(offset - vec2(-0.3, 0.35) * radius));
  return mix(mix(color, mix(light, color * 0.8, ring), inside), vec3(1.0), glint);
}

// Four-pointed stars: a few always, and many once something glittering is in the brew.
vec3 Sparkles(vec3 color, vec2 point) {
  const float kCells = 5.0;
  vec3 random = CellRandom(floor(point * kCells));
  float glitter = _UseGlitterBase * _GlitterColorBase.a;
  float twinkle = abs(2.0 * fract(random.z * 9.0 + uTime * 0.55) - 1.0);
  vec2 arms = sqrt(abs(fract(point * kCells) - 0.35 - 0.3 * random.xy) / (0.02 + 0.4 * twinkle));
  float star = clamp((1.0 - arms.x - arms.y) * 8.0, 0.0, 1.0) * step(random.z, 0.16 + 0.7 * glitter);
  return mix(color, mix(vec3(1.0), Vivid(_GlitterColorBase.rgb) * 0.45 + 0.62, glitter), star);
}

void main() {
  float radius = length(vPoint);
  vec2 whirled = Turn(vPoint, 3.4 * radius - uTime * 0.55 + 0.12 * Sine(radius * 9.0 + uTime));
  float arms = (3.0 * whirled.x * whirled.x - whirled.y * whirled.y) * whirled.y / (radius * radius * radius + 0.002);

  vec2 mapPoint = Turn(vPoint, 0.16 * arms) * kRimRadius * 0.5 + 0.5;
  vec2 stains = smoothstep(0.3, 0.42, texture(_Stains, mapPoint).rg);
  vec3 brew = mix(mix(Vivid(_Color.rgb), Vivid(_ColorR.rgb), stains.r), Vivid(_ColorG.rgb), stains.g);
  vec3 light = mix(brew, min(brew * vec3(1.6, 1.3, 1.0) + 0.3, 1.0), 0.75);

  vec3 color = mix(brew, light, 0.8 * smoothstep(0.75, 0.0, radius));
  color = mix(color, light, (0.2 + 0.3 * _Glossiness) * smoothstep(0.5, 0.62, arms));
  color *= 1.0 - (0.05 + 0.2 * _Metallic) * smoothstep(-0.55, -0.68, arms);
  color = mix(color, light + 0.15, smoothstep(0.2, 0.5, texture(_Ripples, mapPoint).r));
  color = Bubbles(color, vPoint + 0.05 * vec2(Sine(uTime * 0.4), Cosine(uTime * 0.3)), light);
  color = Sparkles(color, Turn(vPoint, -uTime * 0.2));

  // The rim's shadow, and the foam along the wall.
  color *= mix(vec3(1.0), vec3(0.82, 0.8, 0.92), smoothstep(0.95, 0.98, length(vPoint - vec2(0.07, -0.09))));
  color = mix(color, light, smoothstep(0.945, 0.96, radius + 0.012 * arms));
  oColor = vec4(color, 1.0);
}
#endif
