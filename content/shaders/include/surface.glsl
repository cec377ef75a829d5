// A model's own colour: its paint, tinted by the four colour channels where it is masked for them.

uniform vec4 _Color;

#ifdef CHANNELS
uniform vec4 _ColorR;
uniform vec4 _ColorG;
uniform vec4 _ColorB;
uniform vec4 _ColorA;
#endif

#ifdef VERTEX
vec4 SurfaceColor() {
  vec3 color = aColor.rgb;
#ifdef CHANNELS
  color *= 1.0 - dot(aChannels, vec4(1.0)) + (mat4(_ColorR, _ColorG, _ColorB, _ColorA) * aChannels).rgb;
#endif
  return vec4(color, 1.0) * _Color * uTint;
}
#endif
