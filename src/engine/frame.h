#pragma once

/// Runs one frame that lasted `realSeconds`, in the order of docs/architecture.md. With `draw` off
/// everything happens but the drawing itself.
void RunFrame(double realSeconds, bool draw);
