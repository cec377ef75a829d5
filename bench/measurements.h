#pragma once

// Each of these launches the game on a save of its own, and adds its figures to the report.

#include "engine/core/json.h"
#include "playtest/bot/playtest_options.h"

/// Takes the tour once, glancing at each stage: "first_use". Caches are cold, so this is where hitches show.
void MeasureFirstUse(const PlaytestOptions& options, Json& report);
/// Also takes it again: "reference_frame_ms", "scenes", "other_stages" and "memory_mb".
void MeasureScenes(const PlaytestOptions& options, Json& report);
/// The garden's logic with 10 Brewlets and with 100: "crowd".
void MeasureCrowd(const PlaytestOptions& options, Json& report);
/// In real time: "launch_s" and "minimised_cpu_percent".
void MeasureLaunchAndRest(const PlaytestOptions& options, Json& report);
/// Memory before and after 50 brews and garden visits: "long_play".
void MeasureLongPlay(const PlaytestOptions& options, Json& report);
/// "empty_window_mb". It opens a window in this very process, so nothing can be launched after it.
void MeasureEmptyWindow(const PlaytestOptions& options, Json& report);
