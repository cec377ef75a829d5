// The game's one way of lighting things: a two-step ramp, a cool rim and a hard highlight.

uniform vec3 uToLight;
uniform vec3 uHalfway;  // Between the light and the camera. The lens is long, so one serves the whole view.

#ifdef STUDIO_LIGHT
const vec4 uLight = vec4(1.0);
const vec4 uPointLight = vec4(0.0, 0.0, 0.0, 1.0);
const vec3 uPointColor = vec3(0.0);
#else
uniform vec4 uLight;       // Colour and intensity of the main light.
uniform vec4 uPointLight;  // Position and range.
uniform vec3 uPointColor;
#endif

const vec3 kShade = vec3(0.74, 0.66, 0.88);
const vec3 kLit = vec3(1.04, 1.01, 0.96);
const vec3 kNight = vec3(0.36, 0.32, 0.54);
const vec3 kOccluded = vec3(0.72, 0.58, 0.78);
const vec3 kRim = vec3(0.62, 0.80, 1.0);

vec3 Ramp(float towardLight) {
  float lit = 0.6 * smoothstep(-0.05, 0.15, towardLight) + 0.4 * smoothstep(0.35, 0.55, towardLight);
  return mix(mix(kNight * kShade, kShade, uLight.a), mix(kNight, kLit * uLight.rgb, uLight.a), lit);
}

vec3 Rim(float facing, float towardLight) {
  float edge = smoothstep(0.55, 0.9, 1.0 - facing);
  return kRim * (0.25 * edge * clamp(0.5 - 1.4 * towardLight, 0.0, 1.0));
}

float Highlight(vec3 normal) {
  return smoothstep(0.972, 0.982, dot(normal, uHalfway)) * uLight.a;
}

vec3 PointLight(vec3 world, vec3 normal) {
  vec3 toLight = uPointLight.xyz - world;
  float away = max(length(toLight), 1e-4);
  float reach = clamp(1.0 - away / uPointLight.w, 0.0, 1.0);
  return uPointColor * (reach * (0.55 + 0.45 * dot(normal, toLight) / away));
}
