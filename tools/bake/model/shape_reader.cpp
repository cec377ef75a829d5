/*
 * Reads a shape and everything nested in it into solids in the space of the model. Read goes
 * through the copies, ReadCopy adds the paint, and ReadBody builds a list, a blend or a single
 * form; lists and blends lead back to Read. The fields of finished shapes gather in `ground`, so
 * the order of shapes in a recipe decides what a later one can stick to.
 */
#include "bake/model/shape_reader.h"

#include <algorithm>

#include "bake/model/blend.h"
#include "bake/model/coat_reader.h"
#include "bake/model/paint_reader.h"
#include "bake/model/placement.h"
#include "bake/shape/form_reader.h"

namespace bake {
namespace {

Style ReadStyle(const Value& shape, Style style, size_t copy) {
  if (const Value* color = shape.Find("color")) {
    style.coat = ReadCoat(color->Resolved().IsList() ? color->Items(2).front() : *color);
  }
  if (const Value* colors = shape.Find("colors")) {
    // The colours repeat in turn and win over "color": with 3 colours, the copy at index 4 gets
    // the one at index 1.
    style.coat = ReadCoat(colors->Items(1)[copy % colors->Items().size()]);
  }
  if (const Value* material = shape.Find("material")) {
    style.material = material->Resolved().Text();
  }
  if (const Value* mapping = shape.Find("uv")) {
    // The index of the choice becomes the enum value, so this list must keep the order of Mapping.
    style.mapping = Mapping(mapping->Choice({"none", "front", "top", "around"}));
  }
  style.occlusion = shape.Within("occlusion", 0, 2, style.occlusion);
  // Detail multiplies through the levels, 2 inside 3 giving 6, while the other settings replace
  // what was inherited.
  style.detail *= shape.Within("detail", 0.1f, 10, 1);
  style.faceted = shape.Flag("faceted", style.faceted);
  style.grid = shape.Within("grid", 0.01f, kFar, style.grid);
  return style;
}

Solid Place(const Form& form, const Setting& setting) {
  Solid solid = {.field = form.field.Transformed(setting.matrix), .style = setting.style};
  if (form.tessellate) {
    solid.tessellate = [tessellate = form.tessellate, matrix = setting.matrix](float tolerance) {
      const float scale = Largest({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
      // The form is meshed before it is scaled, so the tolerance shrinks by the largest stretch:
      // at scale 4, 0.02 becomes 0.005, which the matrix brings back to 0.02 at most.
      Mesh mesh = tessellate(tolerance / scale);
      mesh.Transform(matrix);
      return mesh;
    };
  }
  return solid;
}

void Append(std::vector<Solid>& solids, std::vector<Solid> more) {
  std::ranges::move(more, std::back_inserter(solids));
}

}  // namespace

std::vector<Setting> ShapeReader::ReadSettings(const Value& shape, const Setting& outer) const {
  std::vector<Setting> settings;
  // All placements are read before any copy is built, so the copies of a shape cannot stick to one
  // another.
  for (const Mat4& matrix : ReadPlacements(shape, outer.matrix, ground)) {
    settings.push_back({matrix, ReadStyle(shape, outer.style, settings.size()), outer.smooth});
  }
  return settings;
}

std::vector<Solid> ShapeReader::Read(const Value& shape, const Setting& outer) {
  const bool isInBlend = outer.smooth >= 0;
  // Outside a blend, "cut" and "keep" are not even asked for, so they stay unread and count as
  // unknown keys.
  const bool cuts = isInBlend && shape.Flag("cut", false);
  const bool keeps = isInBlend && shape.Flag("keep", false);
  const size_t groundBefore = ground.size();
  std::vector<Solid> solids;
  for (Setting own : ReadSettings(shape, outer)) {
    if (const Value* melt = isInBlend ? shape.Find("melt") : nullptr) {
      own.smooth = melt->Within(0, kFar) * LeastScale(outer.matrix);
    }
    Append(solids, ReadCopy(shape, own));
  }
  if (solids.empty()) {
    // This goes first so that a misspelt key is reported by name, rather than as a missing shape.
    shape.RejectUnknownKeys();
    shape.Fail("names no shape");
  }
  if (cuts || keeps) {
    // What cuts or keeps is no surface of its own, so later shapes must not stick to it.
    ground.resize(groundBefore);
    for (Solid& solid : solids) {
      solid.role = cuts ? Solid::Role::Cut : Solid::Role::Keep;
    }
  }
  return solids;
}

std::vector<Solid> ShapeReader::ReadCopy(const Value& shape, const Setting& own) {
  std::vector<Solid> solids = ReadBody(shape, own);
  if (solids.empty()) {
    return solids;
  }
  std::vector<Field> fields;
  for (const Solid& solid : solids) {
    fields.push_back(solid.field);
  }
  const std::vector<Layer> layers = ReadPaint(shape, own.matrix, Union(fields));
  for (Solid& solid : solids) {
    // The paint of nested shapes is already in the list, and layers are applied in order, so the
    // outer shape's paint goes on top.
    solid.layers.insert(solid.layers.end(), layers.begin(), layers.end());
  }
  return solids;
}

std::vector<Solid> ShapeReader::ReadBody(const Value& shape, const Setting& own) {
  if (const Value* list = shape.Find("shapes")) {
    // Returns early because each member has already set its own melting distance and joined the
    // ground in its own call.
    return ReadList(*list, own);
  }
  Solid solid;
  if (const Value* list = shape.Find("blend")) {
    solid = ReadBlend(*list, shape, own);
  } else if (const std::optional<Form> form = ReadForm(shape)) {
    solid = Place(*form, own);
  } else {
    return {};
  }
  solid.smooth = own.smooth;
  ground.push_back(solid.field);
  return {solid};
}

std::vector<Solid> ShapeReader::ReadList(const Value& list, const Setting& outer) {
  std::vector<Solid> solids;
  for (const Value& shape : list.Items()) {
    Append(solids, Read(shape, outer));
  }
  return solids;
}

Solid ShapeReader::ReadBlend(const Value& list, const Value& shape, const Setting& own) {
  const float scale = LeastScale(own.matrix);
  const size_t groundBefore = ground.size();
  const std::vector<Solid> members =
      ReadList(list, {own.matrix, own.style, shape.Within("smooth", 0, kFar, 0.1f) * scale});
  // The members were ground only for one another. From here on ReadBody adds the finished blend in
  // their place.
  ground.resize(groundBefore);
  if (members.empty() || members.front().role != Solid::Role::Add) {
    list.Fail("must start with a shape that neither cuts nor keeps");
  }
  Solid blend = Blend(members, shape.Within("fade", 0, kFar, 0) * scale);
  blend.cell = shape.Positive("cell", 0) * scale;
  if (const Value* bumps = shape.Find("bumps")) {
    const Vec2 heightAndSize = ReadSize2(*bumps) * scale;
    AddBumps(blend.field, heightAndSize.x, heightAndSize.y);
  }
  // Hollowing comes after the bumps, so the wall is made from the bumpy field.
  if (const Value* wall = shape.Find("hollow")) {
    Hollow(blend.field, wall->Positive() * scale);
  }
  return blend;
}

}  // namespace bake
