#pragma once

#include "engine/ui/slider.h"

/// Listens to a list's scrollbar and drags, and as yet does nothing about either.
class ScrollViewBegin : public Component, public DragListener {
 public:
  void Describe(Fields& fields) override {
    fields.Value("scrollBar", scrollBar);
    fields.Value("UpdateItemNumber", UpdateItemNumber);
  }

  void SetScrollBar(float /*value*/) {}
  void SetOrderedActive() {}
  void OnDragBegin(const PointerEvent&) override {}

  Ref<Slider> scrollBar;
  int UpdateItemNumber = 3;

 private:
  void OnFirstFrame() override {
    scrollBar->changed.Add(WhileAlive([this](float value) { SetScrollBar(value); }));
  }
};
