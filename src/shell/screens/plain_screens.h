#pragma once

// Screens that have no behaviour beyond that of their kind.

#include "foundation/screens/ui_panel.h"
#include "foundation/screens/ui_popup.h"

class UI_Pause : public UI_Popup {};
class UI_Revive : public UI_Popup {};
class UI_Skins : public UI_Panel {};
