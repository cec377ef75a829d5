#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

/// Which way an image grows with its fill amount: from the left, from the bottom, or clockwise from the top.
enum class FillMode { Horizontal, Vertical, Radial };

/// Shows a sprite, tinted; with none, a plain rectangle. A sprite with a border is drawn in nine slices.
class Image : public Graphic {
 public:
  void Describe(Fields& fields) override;

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
  /// From 0 to 1.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = Clamp01(value); }

  void Paint(Brush& brush) override;

 private:
  void PaintPlain(Brush& brush, const Rect& rect) const;
  void PaintSliced(Brush& brush, const Rect& rect) const;
  void PaintRadial(Brush& brush, const Rect& rect) const;

  std::shared_ptr<Sprite> sprite;
  FillMode fillMode = FillMode::Horizontal;
  float fillAmount = 1;
  /// Fits the sprite inside the rectangle without distorting it.
  bool keepAspect = false;
  /// Scales the border of a sliced sprite.
  float borderScale = 1;
};
