#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

class Fields;

/// The baked content on disk. Paths are relative to a content folder: "sprites/Wood.png".
class ContentFiles {
 public:
  /// A folder added later is searched first.
  static void AddRoot(const std::string& folder);

  static bool Exists(const std::string& path);
  /// The names, relative to `folder` and without the extension, of the files at any depth in it.
  /// Sorted by name.
  static std::vector<std::string> List(const std::string& folder, std::string_view extension);

  // These throw ContentError.
  static std::string ReadBytes(const std::string& path);
  static Json ReadJson(const std::string& path);
  /// Reads folder/name.json, laid over the file that its "base" names, if any.
  static Json ReadWithBase(const std::string& folder, const std::string& name);
  /// Fills fields from authored JSON; `path` names the file in the error.
  static void ReadFields(const Fields& fields, const Json& json, const std::string& path);
};

/// Lays `changes` over `base`: objects merge member by member, and anything else replaces.
void MergeJson(Json& base, const Json& changes);
