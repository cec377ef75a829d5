#pragma once

#include "app/launch_settings.h"

struct HostSettings;

/// Installs the Java side: a real one if the settings name a class path, and otherwise the desktop's
/// stand-in. Throws `PlatformError` when a real one cannot be started.
void SetUpJavaSide(const LaunchSettings& settings, const HostSettings& host);
