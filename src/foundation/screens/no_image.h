#pragma once

#include "engine/ui/image.h"

/// An image that draws nothing but still takes the pointer.
class NoImage : public Image {
 public:
  void Paint(Brush&) override {}
};
