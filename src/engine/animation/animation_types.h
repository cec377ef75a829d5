/*
 * Declares the function that registers the animation types and files.
 */
#pragma once

void RegisterAnimationTypes();
