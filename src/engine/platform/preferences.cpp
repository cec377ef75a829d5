#include "engine/platform/preferences.h"

#include <cmath>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/preferences_file.h"

namespace {

Json values = Json::MakeObject();
bool changed = false;
std::optional<PreferencesFile> file;
PreferencesFile::Reading wasRead = PreferencesFile::Reading::Whole;
/// The backup's values as they were when the store was opened.
Json backupValues = Json::MakeObject();

/// Whether the value is a text that holds a record, as a JSON object.
bool HoldsRecord(const Json& value) {
  if (!value.IsText()) {
    return false;
  }
  const std::optional<Json> json = Json::Parse(value.AsText());
  return json && json->IsObject();
}

void Store(const std::string& key, Json value) {
  if (values.Has(key) && values[key].GetKind() != value.GetKind()) {
    // Whoever stores this could not read the old value.
    Preferences::KeepAside(key + "Unreadable", values[key].Dump());
  }
  if (values[key] != value) {
    values.Set(key, std::move(value));
    changed = true;
  }
}

/// A value that holds no record where the backup's copy holds one, a text that does not parse or a value of
/// another kind, was damaged after the backup was written. The backup's copy is taken now, since the next
/// flush makes a backup of the damaged one. A blank text is the one a record that was given up is written as.
void TakeRecordsFromBackup(const Json& backup) {
  for (const JsonMember& member : backup.Members()) {
    if (!values.Has(member.name)) {
      continue;
    }
    const Json current = values[member.name];
    const bool isBlank = current.IsText() && Trim(current.AsText()).empty();
    if (!isBlank && !HoldsRecord(current) && HoldsRecord(member.value)) {
      Preferences::KeepAside(member.name + "Unreadable",
                             current.IsText() ? current.AsText() : current.Dump());
      Store(member.name, member.value);
      LogWarning("The saved value " + member.name + " cannot be read; its copy in the backup is used");
    }
  }
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
  return values[key].AsInt(fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
  const Json& value = values[key];
  return value.GetKind() == Json::Kind::Real ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  const Json& value = values[key];
  return value.IsText() ? value.AsText() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
  Store(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    LogWarning("The preference " + key + " cannot hold a number that is not finite");
    return;
  }
  Store(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  Store(key, value);
}

bool Preferences::KeepAside(const std::string& prefix, const std::string& text) {
  for (int copy = 0;; ++copy) {
    const std::string key = prefix + std::to_string(copy);
    if (!Has(key)) {
      Store(key, text);
      LogWarning("A saved value cannot be used. It is kept under " + key);
      KeptAside().Raise(key);
      return true;
    }
    if (values[key] == Json(text)) {
      return false;
    }
  }
}

bool Preferences::Has(const std::string& key) {
  return values.Has(key);
}

void Preferences::Remove(const std::string& key) {
  changed = changed || Has(key);
  values.Remove(key);
}

void Preferences::Clear() {
  values = Json::MakeObject();
  changed = true;
}

void Preferences::Open(const std::string& folder) {
  PreferencesFile opened(folder);
  values = opened.Load();
  backupValues = opened.LoadBackup();
  wasRead = opened.WhatWasRead();
  file = std::move(opened);
  changed = false;
  TakeRecordsFromBackup(backupValues);
}

std::string Preferences::BackupString(const std::string& key) {
  const Json& value = backupValues[key];
  return value.IsText() ? value.AsText() : "";
}

PreferencesFile::Reading Preferences::WhatWasRead() {
  return wasRead;
}

bool Preferences::CanSave() {
  return !file || file->CanSave();
}

bool Preferences::Flush() {
  if (!file || !changed) {
    return true;
  }
  if (!file->CanSave()) {
    return false;
  }
  std::string failure;
  changed = !file->Save(values, &failure);
  if (changed) {
    FlushFailed().Raise(failure);
  }
  return !changed;
}

Event<std::string>& Preferences::KeptAside() {
  static Event<std::string> event;
  return event;
}

Event<std::string>& Preferences::FlushFailed() {
  static Event<std::string> event;
  return event;
}
