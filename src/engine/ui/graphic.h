#pragma once

#include <memory>

#include "engine/ui/ui_element.h"

class Material;
class Brush;

/// Something that a canvas draws and the pointer can hit. By itself, a rectangle of one colour; override
/// `Paint` to build any shape from vertices.
class Graphic : public UiElement {
 public:
  void Describe(Fields& fields) override;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }
  /// Whether it takes the pointer, visible or not, and hides what is behind it from the pointer.
  bool IsHittable() const { return hittable; }
  void SetHittable(bool value) { hittable = value; }

  /// Null for the canvas's own material.
  const std::shared_ptr<Material>& GetMaterial() const { return material; }
  void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
  /// Gives this graphic a fresh copy of its material, such as to set "_Greyscale" on.
  Material& CopyMaterial();

  /// Draws in the object's own space. Called only on frames that are drawn.
  virtual void Paint(Brush& brush);
  /// Asked about a pixel inside the rectangle; false lets the pointer through.
  virtual bool AcceptsPointer(Vec2 /*pixel*/) { return true; }

 private:
  Color color = kWhite;
  bool hittable = true;
  std::shared_ptr<Material> material;
};
