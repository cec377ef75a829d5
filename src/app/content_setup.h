#pragma once

#include <string>
#include <vector>

/// Makes the game's types and its baked content known to the engine. The content lies beside the program,
/// or in ../share/brewlets once installed; throws `PlatformError` if it is in neither place.
void SetUpContent(const std::vector<std::string>& extraRoots);
