// What rises from the brew: as bright as the brew itself, however dark the room.
#define STUDIO_LIGHT
#define REDUCIBLE
#define HIGHLIGHT
#include "include/toon.glsl"
