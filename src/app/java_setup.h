#pragma once

#include "app/launch_settings.h"

/// Reads host.json from the data folder and installs the Java side: a real one if the settings name a class
/// path, and otherwise the desktop's stand-in. Throws `PlatformError` when either goes wrong.
void SetUpJavaSide(const LaunchSettings& settings);
