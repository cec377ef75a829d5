// Matte toon shading for creatures, coloured through "_ColorR", "_ColorG", "_ColorB" and "_ColorA".
#define CHANNELS
#include "include/toon.glsl"
