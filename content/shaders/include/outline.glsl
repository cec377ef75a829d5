// The outline pass: the back of a slightly swollen model, in its darkened surface colour.

uniform float _OutlineWidth;
uniform float uOutlineScale;
uniform float uViewSpan;  // The height of the view in world units, at a clip-space w of 1.

VARYING vec4 vColor;

#ifdef VERTEX
void main() {
  vec3 world = WorldPosition();
  // Models come at all scales, so the width is kept within a narrow range on the screen.
  float span = uViewSpan * (uViewProjection * vec4(world, 1.0)).w;
  float widest = max(0.004, 3.0 / uViewSize.y);
  float width = clamp(0.03 * uModelScale, 0.003 * span, widest * span) * _OutlineWidth * uOutlineScale;
  vec3 outward = NormalToWorld(aOutlineNormal == vec3(0.0) ? aNormal : aOutlineNormal);
  PlaceVertex(world + (outward - 1.5 * ToEye(world)) * width);
  vec4 surface = SurfaceColor();
  vColor = vec4(surface.rgb * surface.rgb * vec3(0.32, 0.17, 0.30) + vec3(0.07, 0.04, 0.15), surface.a);
}
#else
void main() {
  ApplyClipPlane();
  oColor = vColor;
}
#endif
