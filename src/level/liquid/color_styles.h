#pragma once

#include <string>
#include <vector>

#include "foundation/singletons/singleton_asset_custom.h"
#include "level/liquid/ingredient_textures.h"

enum class ColorType { Safe = -2, Dangerous, Red, Blue, Green, Yellow, Purple, Orange };

/// The game's colour vocabulary: a colour for each type, and the ingredients' texture styles.
class ColorStyles : public SingletonAssetCustom<ColorStyles> {
 public:
  struct ColorStyleData {
    void Describe(Fields& fields);

    ColorType colorType = ColorType::Red;
    Color color = kClear;
  };

  void Describe(Fields& fields) override;
  void Init() override {}
  /// Gives every colour type an entry, and sorts the entries by type.
  void OnValueChanged() override;

  /// Never null: a blank style named "Error" when there is no such style.
  static const IngredientTextures* GetIngredientTexture(const std::string& ingrName);
  static std::vector<std::string> IngredientTextureNames();
  /// The first entry, after an error in the log, when the type has none.
  static ColorStyleData GetColorStyle(ColorType ct);
  static ColorStyleData GetDefaultColorStyle();

  std::vector<ColorStyleData> colorStyles;
  std::vector<IngredientTextures> ingredientTextures;
};
