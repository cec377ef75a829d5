#pragma once

/// Lets content name the components and the settings of physics.
void RegisterPhysicsTypes();
