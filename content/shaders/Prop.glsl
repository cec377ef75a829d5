// Toon shading with a hard highlight.
#define CHANNELS
#define HIGHLIGHT
#include "include/toon.glsl"
