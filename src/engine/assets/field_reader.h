#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/problems.h"

class SceneObject;

/// What reading a field needs beside its JSON: where to report, and how to find what it refers to.
class FieldReader {
 public:
  enum class Source {
    /// Authored: an unknown field is a problem.
    Content,
    /// Saved or received: unknown members are passed over.
    Data,
    /// Saved, and read as far as it can be: as Data, but a member that cannot be read, such as an enum of no
    /// named value, keeps its default, and an item that cannot be read is left out of its list. Each is still
    /// reported.
    Salvage,
  };

  FieldReader(Problems& report, Source source) : problems(report), source(source) {}

  bool IsContent() const { return source == Source::Content; }
  bool IsSalvaging() const { return source == Source::Salvage; }
  Problems& GetProblems() const { return problems; }
  void Report(std::string_view what) const { problems.Report(what); }

  /// The object of the wanted type that a reference names, or null after a report. See
  /// docs/content.md for how references are written.
  Object* Resolve(const std::string& reference, const std::type_info& type, bool (*isOfType)(Object*)) const;

  /// The object whose component is being read, and the top objects of its file.
  SceneObject* Origin() const { return origin; }
  void SetOrigin(SceneObject* object) { origin = object; }
  void SetRoots(std::vector<SceneObject*> objects) { roots = std::move(objects); }

  /// Set by each record as it is read: whether it can stand as an item of a list.
  void SetRecordWhole(bool isWhole) { wasRecordWhole = isWhole; }
  /// Whether a list keeps the item just read, when `reportedBefore` lines had been reported before it. A
  /// salvaging read leaves out an item that cannot be read, but keeps a record that was read in part.
  bool KeepsItem(size_t reportedBefore, bool isRecord) const {
    return !IsSalvaging() || problems.Lines().size() == reportedBefore || (isRecord && wasRecordWhole);
  }

 private:
  SceneObject* FindNearest(SceneObject* from, std::string_view path) const;

  Problems& problems;
  Source source;
  bool wasRecordWhole = true;
  SceneObject* origin = nullptr;
  std::vector<SceneObject*> roots;
};
