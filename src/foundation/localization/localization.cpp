/*
 * Looks up texts and alerts by name in two lists read from the content text "TextData". Init loads
 * them once through LoadFromJson. The static getters scan the instance's lists from the front, so
 * these need no sorting, and the first of two equal names wins. A failed lookup is logged and
 * gives back the id itself or an empty optional.
 */
#include "foundation/localization/localization.h"

#include <algorithm>

#include "engine/assets/records.h"
#include "engine/core/text.h"

namespace {

std::optional<Localization::SaveData> ReadTable() {
  return FromJsonText<Localization::SaveData>(Content::Text("TextData").value_or(""));
}

template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries, const std::string& name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  // Points into the list, so it holds only until the list is loaded or sorted again.
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void Localization::LocalizedData::Describe(Fields& fields) {
  fields.Value("name", name);
  fields.Value("text", text);
}

void Localization::LocalizedAlert::Describe(Fields& fields) {
  fields.Value("name", name);
  fields.Value("header", header);
  fields.Value("body", body);
  fields.Value("buttons", buttons);
}

void Localization::SaveData::Describe(Fields& fields) {
  fields.Value("textData", textData);
  fields.Value("alertData", alertData);
}

void Localization::Describe(Fields& fields) {
  fields.Value("localizationJsonPath", localizationJsonPath);
}

void Localization::Check(Problems& problems) {
  // A missing text is no problem here; only one that is there but cannot be read is reported.
  if (Content::Text("TextData") && !ReadTable()) {
    problems.Report("the text \"TextData\" is not a table of texts and alerts");
  }
}

void Localization::Init() {
  if (!isInit) {
    // Set before loading, so Init does not try an unreadable table again.
    isInit = true;
    LoadFromJson();
  }
}

void Localization::LoadFromJson() {
  SaveData table = ReadTable().value_or(SaveData{});
  textData = std::move(table.textData);
  alertData = std::move(table.alertData);
}

void Localization::SortLists() {
  // Stable, so entries of the same name keep their order and the same one is still found.
  std::ranges::stable_sort(textData, {}, &LocalizedData::name);
  std::ranges::stable_sort(alertData, {}, &LocalizedAlert::name);
}

std::string Localization::GetString(const std::string& id) {
  const LocalizedData* entry = FindByName(Instance()->textData, id);
  // An empty text counts as missing too, so the id shows up in its place.
  if (!entry || entry->text.empty()) {
    LogInfo("No text for id: " + id);
    return id;
  }
  return entry->text;
}

std::string Localization::GetStringFormatted(const std::string& id,
                                             const std::vector<std::string>& strParams) {
  return FormatList(GetString(id), strParams);
}

std::optional<Localization::LocalizedAlert> Localization::GetAlert(AlertTypes id) {
  const std::string name = EnumName(id);
  const LocalizedAlert* alert = FindByName(Instance()->alertData, name);
  if (!alert) {
    LogInfo("No alert for id: " + name);
    return std::nullopt;
  }
  return *alert;
}
