#pragma once

#include "engine/scene/component.h"

/// An empty component, to mark a panel that is being tried out.
class StTestPanel : public Component {};
