// Skin for the bestiary, where the lights of the scene behind the popup must not reach.
#define STUDIO_LIGHT
#include "Skin.glsl"
