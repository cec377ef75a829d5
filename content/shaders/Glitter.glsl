// A prop that can sparkle.
#define GLITTER
#include "Prop.glsl"
