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
  };

  FieldReader(Problems& report, Source source) : problems(report), source(source) {}

  bool IsContent() const { return source == Source::Content; }
  Problems& GetProblems() const { return problems; }
  void Report(std::string_view what) const { problems.Report(what); }

  /// The object of the wanted type that a reference names, or null after a report. See
  /// docs/content.md for how references are written.
  Object* Resolve(const std::string& reference, const std::type_info& type, bool (*isOfType)(Object*)) const;

  /// The object whose component is being read, and the top objects of its file.
  SceneObject* Origin() const { return origin; }
  void SetOrigin(SceneObject* object) { origin = object; }
  void SetRoots(std::vector<SceneObject*> objects) { roots = std::move(objects); }

 private:
  SceneObject* FindNearest(SceneObject* from, std::string_view path) const;

  Problems& problems;
  Source source;
  SceneObject* origin = nullptr;
  std::vector<SceneObject*> roots;
};
