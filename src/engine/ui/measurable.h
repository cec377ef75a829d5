#pragma once

/// A component that knows how large its content is, for a SizeFitter on the same object.
class Measurable {
 public:
  virtual float PreferredWidth() = 0;
  virtual float PreferredHeight(float width) = 0;

 protected:
  ~Measurable() = default;
};
