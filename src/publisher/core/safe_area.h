#pragma once

#include <string>

#include "publisher/sdk/answer_text.h"

namespace Zn {

/// The part of the screen that nothing covers, in pixels from its top left.
struct SafeArea {
  void Describe(Fields& fields) {
    fields.Value("left", left);
    fields.Value("top", top);
    fields.Value("right", right);
    fields.Value("bottom", bottom);
  }

  std::string ToString() const { return ToJsonText(*this); }

  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

}  // namespace Zn
