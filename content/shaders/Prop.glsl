// Toon shading with a hard highlight.
#define CHANNELS
#define REDUCIBLE
#define HIGHLIGHT
#include "include/toon.glsl"
