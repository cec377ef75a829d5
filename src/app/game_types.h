#pragma once

/// Makes every component and asset of the engine and the game known to content, and the game's rules
/// known to the content check.
void RegisterGameTypes();

// The lists in app/types, one for each game folder.
void RegisterFoundationTypes();
void RegisterLevelTypes();
void RegisterShellTypes();
void RegisterGardenTypes();
void RegisterPublisherTypes();
void RegisterGeometryTypes();
