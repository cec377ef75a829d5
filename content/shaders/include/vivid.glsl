// Many paints mix to mud, and some to more than white: this keeps the hue and makes it bright.
vec3 Vivid(vec3 color) {
  float high = max(max(color.r, color.g), max(color.b, 0.01));
  float low = min(min(color.r, color.g), color.b);
  float spread = (high - low) / high;
  vec3 depth = (high - color) / max(high - low, 0.04);
  float saturation = mix(spread, 0.7, 0.65 * smoothstep(0.02, 0.15, spread));
  // Green looks brighter than the other hues.
  float brightness = mix(min(high, 1.0), 1.0 - 0.12 * depth.r * (1.0 - depth.g), 0.85);
  return brightness * (1.0 - depth * saturation);
}
