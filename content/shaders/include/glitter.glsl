// Specks that twinkle on a surface while "_UseGlitterBase" is 1.

uniform float _UseGlitterBase;
uniform vec4 _GlitterColorBase;

vec3 Glitter(vec3 color, vec3 position) {
  vec3 scaled = position * 5.0;
  vec3 seed = fract(floor(scaled) * vec3(0.1031, 0.1130, 0.0973));
  float phase = fract(dot(seed, seed.yzx + 33.33) * 17.0);
  float size = 0.09 * abs(2.0 * fract(phase + uTime * 0.6) - 1.0);
  vec3 offset = fract(scaled) - 0.5;
  float speck = clamp((size - dot(offset, offset)) * 40.0, 0.0, 1.0);
  return mix(color, _GlitterColorBase.rgb * 0.7 + 0.5, speck * _UseGlitterBase * _GlitterColorBase.a);
}
