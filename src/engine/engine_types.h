#pragma once

/// Makes the engine's own components and kinds of content known. Called once, before any is loaded.
void RegisterEngineTypes();
