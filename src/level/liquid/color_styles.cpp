/*
 * Looks up colours by type and texture styles by name in the singleton asset, with a fallback for
 * each. Editing the asset fills in missing colour types and sorts them, which also decides which
 * entry is the default.
 */
#include "level/liquid/color_styles.h"

#include "engine/core/enum_names.h"

void ColorStyles::ColorStyleData::Describe(Fields& fields) {
  fields.Value("colorType", colorType);
  fields.Value("color", color);
}

void ColorStyles::Describe(Fields& fields) {
  fields.Value("colorStyles", colorStyles);
  fields.Value("ingredientTextures", ingredientTextures);
}

void ColorStyles::OnValueChanged() {
  for (const ColorType type : EnumValues<ColorType>()) {
    if (std::ranges::find(colorStyles, type, &ColorStyleData::colorType) == colorStyles.end()) {
      // Only absent types are added, in clear; entries already there, duplicates included, are
      // kept.
      colorStyles.push_back({type, kClear});
    }
  }
  // A stable sort keeps duplicates in their order, so a lookup still finds the same one first.
  std::ranges::stable_sort(colorStyles, {}, &ColorStyleData::colorType);
}

const IngredientTextures* ColorStyles::GetIngredientTexture(const std::string& ingrName) {
  // Static, so the returned pointer outlives the call. A pointer to a found style lasts only until
  // the list changes.
  static const IngredientTextures missing{.name = "Error"};
  const std::vector<IngredientTextures>& styles = Instance()->ingredientTextures;
  const auto found = std::ranges::find(styles, ingrName, &IngredientTextures::name);
  return found == styles.end() ? &missing : &*found;
}

std::vector<std::string> ColorStyles::IngredientTextureNames() {
  std::vector<std::string> names;
  for (const IngredientTextures& style : Instance()->ingredientTextures) {
    names.push_back(style.name);
  }
  return names;
}

ColorStyles::ColorStyleData ColorStyles::GetColorStyle(ColorType ct) {
  const std::vector<ColorStyleData>& styles = Instance()->colorStyles;
  const auto found = std::ranges::find(styles, ct, &ColorStyleData::colorType);
  if (found != styles.end()) {
    return *found;
  }
  LogError("No colorStyle for type: " + EnumName(ct));
  return GetDefaultColorStyle();
}

ColorStyles::ColorStyleData ColorStyles::GetDefaultColorStyle() {
  const std::vector<ColorStyleData>& styles = Instance()->colorStyles;
  // Once sorted, the front is the lowest type, Safe at -2. An empty list gives a clear colour of
  // type Red.
  return styles.empty() ? ColorStyleData() : styles.front();
}
