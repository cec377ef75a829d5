#pragma once

/// Lets content name the components of the UI toolkit.
void RegisterUiTypes();
