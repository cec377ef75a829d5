/*
 * Holds a graphic's authored look and, unless overridden, paints it as one rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas_brush.h"

void Graphic::Describe(Fields& fields) {
  UiElement::Describe(fields);
  fields.Value("color", color);
  fields.Value("hittable", hittable);
  fields.Value("material", material);
}

Material& Graphic::CopyMaterial() {
  // Each call makes another copy, even of one already its own.
  material = material ? material->Copy() : CanvasBrush::SharedMaterial().Copy();
  return *material;
}

void Graphic::Paint(Brush& brush) {
  brush.AddRect(GetRect().LocalRect(), color);
}
