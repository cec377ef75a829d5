/*
 * Declares the call that registers the audio components and sound files.
 */
#pragma once

void RegisterAudioTypes();
