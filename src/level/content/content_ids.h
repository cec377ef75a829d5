#pragma once

// Authored references into the catalogues, by name. Each is written as the name alone, and is looked
// up anew whenever it is read.

#include <string>

#include "engine/assets/fields.h"

class IngredientBase;
class Wand;
struct IngredientGroup;
struct IngredientTextures;

struct NameReference {
  std::string name;
};

template <class T>
requires std::is_base_of_v<NameReference, T>
struct FieldTraits<T> {
  static void Read(T& id, const Json& json, FieldReader& reader) {
    FieldTraits<std::string>::Read(id.name, json, reader);
  }
};

struct IngredientId : NameReference {
  /// Empty for an unknown name.
  Ref<IngredientBase> Ingredient() const;
};

struct IngredientGroupId : NameReference {
  /// An unknown name is replaced by that of the first group.
  const ::IngredientGroup* IngredientGroup();
};

struct IngredientTextureId : NameReference {
  const IngredientTextures* IngredientTexture() const;
};

struct WandId : NameReference {
  /// The first wand for an unknown name.
  Ref<::Wand> Wand() const;
};
