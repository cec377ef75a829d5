// Matte toon shading for creatures, coloured through "_ColorR", "_ColorG", "_ColorB" and "_ColorA".
#define CHANNELS
#define REDUCIBLE
#include "include/toon.glsl"
