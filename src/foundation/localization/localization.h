#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/singletons/singleton_asset.h"

/// Names an alert. It has no named values yet, so an alert goes by its number.
enum class AlertTypes {};

/// The ids that an author may choose from.
struct TextIds {
  static inline const std::vector<std::string> allIds{""};
};

/// The game's texts and alerts by name, read once from the text "TextData".
class Localization : public SingletonAsset<Localization> {
 public:
  struct LocalizedData {
    void Describe(Fields& fields);

    std::string name;
    /// May hold the places {0}, {1} and so on.
    std::string text;
  };

  struct LocalizedAlert {
    void Describe(Fields& fields);

    std::string name;
    std::string header;
    std::string body;
    /// Up to three.
    std::vector<std::string> buttons;
  };

  /// The root of "TextData".
  struct SaveData {
    void Describe(Fields& fields);

    std::vector<LocalizedData> textData;
    std::vector<LocalizedAlert> alertData;
  };

  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;
  void Init() override;
  /// A table that is missing or unreadable leaves both lists empty.
  void LoadFromJson();
  void SortLists();

  /// The id itself when it has no text.
  static std::string GetString(const std::string& id);
  static std::string GetStringFormatted(const std::string& id, const std::vector<std::string>& strParams);
  static std::optional<LocalizedAlert> GetAlert(AlertTypes id);

  std::vector<LocalizedData> textData;
  std::vector<LocalizedAlert> alertData;

 private:
  bool isInit = false;
  /// Tells authors where the table is kept.
  std::string localizationJsonPath;
};
