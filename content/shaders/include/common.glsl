// What every shader is given. Uniforms that start with an underscore come from the material.

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform float uModelScale;
uniform mat4 uViewProjection;
uniform vec4 uEye;        // The camera's position (w = 1), or the direction to it when orthographic (w = 0).
uniform vec2 uViewSize;   // In pixels.
uniform float uTime;
uniform vec4 uTint;       // The renderer's tint.

// sin(x) to within 0.001, in far fewer steps than a software renderer takes for its own.
float Sine(float x) {
  float turn = fract(x * 0.15915494 + 0.5) * 2.0 - 1.0;
  float y = 4.0 * turn * (1.0 - abs(turn));
  return y * (0.775 + 0.225 * abs(y));
}

vec2 Sine(vec2 x) {
  vec2 turn = fract(x * 0.15915494 + 0.5) * 2.0 - 1.0;
  vec2 y = 4.0 * turn * (1.0 - abs(turn));
  return y * (0.775 + 0.225 * abs(y));
}

float Cosine(float x) {
  return Sine(x + 1.5707963);
}

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aChannels;  // In a batch: BatchVertex::extra.
layout(location = 5) in vec3 aOutlineNormal;  // Zero where the normal serves.

vec3 WorldPosition() {
  return (uModel * vec4(aPosition, 1.0)).xyz;
}

vec3 NormalToWorld(vec3 local) {
  vec3 normal = uNormalMatrix * local;
  return normal * inversesqrt(max(dot(normal, normal), 1e-30));
}

vec3 WorldNormal() {
  return NormalToWorld(aNormal);
}

vec3 ToEye(vec3 world) {
  return normalize(uEye.xyz - world * uEye.w);
}
#else
#define VARYING in

out vec4 oColor;

// Textures are kept premultiplied, so that filtering leaves no dark fringes. Shaders work in straight alpha.
vec4 Sample(sampler2D image, vec2 uv) {
  vec4 color = texture(image, uv);
  return vec4(color.rgb / max(color.a, 1e-3), color.a);
}
#endif

// A material with "_Plane" shows only what lies on the side that the plane's normal points to.
#ifdef CLIPPED
uniform vec4 _Plane;
VARYING float vPlaneDistance;
#endif

#ifdef VERTEX
invariant gl_Position;  // An appended material must meet the depth that the first one left.

void PlaceVertex(vec3 world) {
  gl_Position = uViewProjection * vec4(world, 1.0);
#ifdef CLIPPED
  vPlaneDistance = dot(_Plane, vec4(WorldPosition(), 1.0));
#endif
}
#else
void ApplyClipPlane() {
#ifdef CLIPPED
  if (vPlaneDistance < 0.0) {
    discard;
  }
#endif
}
#endif
