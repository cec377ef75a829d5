/*
 * Reads the tree of parts from a recipe, with all solids and pivots placed in the space of the
 * whole model. ReadPart and ReadInnerParts call each other down the tree, passing on the setting
 * in which inner parts are placed. Each part keeps a pointer to its recipe for later error
 * messages, so the recipe must outlive the model.
 */
#include "bake/model/part.h"

#include <algorithm>
#include <glm/gtx/transform.hpp>

#include "bake/model/shape_reader.h"

namespace bake {
namespace {

Part ReadPart(ShapeReader& reader, const std::string& name, const Value& recipe, const Setting& outer);

void AddPart(Part& parent, Part child) {
  // Only siblings are compared; parts in different parents may share a name.
  if (std::ranges::count(parent.parts, child.name, &Part::name) > 0) {
    child.recipe->Fail("there are two parts called \"" + child.name + "\"");
  }
  parent.parts.push_back(std::move(child));
}

void ReadInnerParts(ShapeReader& reader, const Value& parts, const Setting& own, Part& part) {
  for (const Value& member : parts.Members()) {
    AddPart(part, ReadPart(reader, member.Key(), member, own));
    if (const Value* twin = member.Find("twin")) {
      // The same recipe is read a second time in a space mirrored in x, so a part at x = 0.3 gets
      // its twin at -0.3 within the parent.
      const Setting mirrored = {own.matrix * glm::scale(Vec3(-1, 1, 1)), own.style};
      AddPart(part, ReadPart(reader, twin->Text(), member, mirrored));
    }
  }
}

Vec3 ReadPivot(const Value& pivot, const Part& part, const Mat4& matrix) {
  if (pivot.Resolved().IsList()) {
    return Apply(matrix, pivot.Point());
  }
  // These bounds are already in the space of the model, so unlike a listed point they need no
  // matrix.
  const Box bounds = part.Bounds();
  const float heights[] = {bounds.low.y, bounds.Centre().y, bounds.high.y};
  return {bounds.Centre().x, heights[pivot.Choice({"bottom", "middle", "top"})], bounds.Centre().z};
}

Part ReadPart(ShapeReader& reader, const std::string& name, const Value& recipe, const Setting& outer) {
  Part part = {.name = name, .recipe = &recipe};
  part.triangles = recipe.Whole("triangles", 1, 100000, 0);
  part.alone = recipe.Flag("alone", false);
  const std::vector<Setting> copies = reader.ReadSettings(recipe, outer);
  for (const Setting& copy : copies) {
    std::ranges::move(reader.ReadCopy(recipe, copy), std::back_inserter(part.solids));
  }
  if (const Value* parts = recipe.Find("parts")) {
    if (copies.size() > 1) {
      parts->Fail("a part that is mirrored or repeated cannot hold parts; use \"twin\"");
    }
    ReadInnerParts(reader, *parts, copies.front(), part);
  }
  // Comes after the solids and inner parts, because "bottom", "middle" and "top" are measured on
  // both.
  if (const Value* pivot = recipe.Find("pivot")) {
    part.pivot = ReadPivot(*pivot, part, copies.front().matrix);
  } else {
    for (const Setting& copy : copies) {
      // The mean of the copies' origins: mirrored copies at x = 0.5 and -0.5 turn about x = 0.
      part.pivot += Vec3(copy.matrix[3]) / float(copies.size());
    }
  }
  return part;
}

}  // namespace

// Taken from the fields and not the meshes, so it can be used before meshing.
Box Part::Bounds() const {
  Box bounds;
  for (const Solid& solid : solids) {
    bounds.Add(solid.field.bounds);
  }
  for (const Part& part : parts) {
    bounds.Add(part.Bounds());
  }
  return bounds;
}

Part ReadModel(const std::string& name, const Value& recipe) {
  ShapeReader reader;
  Part model = ReadPart(reader, name, recipe, {});
  recipe.RejectUnknownKeys();
  if (model.Bounds().IsEmpty()) {
    recipe.Fail("has no shapes");
  }
  if (const Value* pivot = recipe.Find("pivot")) {
    pivot->Fail("the pivot of a whole model is its origin; move the model with \"at\"");
  }
  // ReadPart has put the pivot where "at" moved the model; it is reset so that the outermost node
  // is not shifted.
  model.pivot = Vec3(0);
  return model;
}

}  // namespace bake
