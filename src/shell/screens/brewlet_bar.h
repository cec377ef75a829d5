#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

class BrewletElement;
class UI_Garden;

/// Takes the pointer on the garden's creature bar, and lets it pull the pressed entry upwards.
class BrewletBar : public Component, public PointerListener, public DragListener {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

 private:
  void OnCreate() override;

  Ref<UI_Garden> ui_garden;
  Vec2 startDragPos;
  bool tryDrag = false;
  Ref<BrewletElement> draggedElement;
};
