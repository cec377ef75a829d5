#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Collects what is wrong with something being read or checked, each line with its place.
class Problems {
 public:
  /// Narrows the place of what is reported, for as long as it lives. The pieces are joined as given:
  /// "file.json: ", "Object", ".field", "[2]".
  class Scope {
   public:
    Scope(Problems& problems, std::string_view piece);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    Problems& owner;
    size_t outerLength;
  };

  void Report(std::string_view what);

  const std::string& Place() const { return place; }
  const std::vector<std::string>& Lines() const { return lines; }
  bool IsEmpty() const { return lines.empty(); }

 private:
  std::string place;
  std::vector<std::string> lines;
};
