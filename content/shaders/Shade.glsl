// A soft spot for the blend mode Multiply, which deepens the colour of any ground without greying it.
#define MULTIPLIED
#include "Blob.glsl"
