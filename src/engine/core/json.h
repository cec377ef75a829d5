#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct JsonMember;

/// A JSON value. Objects keep the order of their members, and integers all 64 bits. Reading never
/// fails: a value of another kind gives the fallback, and a missing member or item reads as null. Of
/// members that share a name, the first is the one that is read and written. A member is found by its name
/// in a time that does not grow with the object.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(const char* value);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json();

  static Json MakeArray();
  static Json MakeObject();

  /// Nothing, and the reason in `error`, for text that is not JSON or is nested absurdly deep.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  /// What can be read of a text that may be damaged. A number that JSON has not, as other tools write NaN and
  /// Infinity, reads as null. A cut keeps every value complete before it. A number out of range, or a value
  /// nested too deeply, costs the record that holds it. A record that is incomplete or holds such damage is
  /// left out of its list. `isWhole` is false when anything was lost or changed. Nothing when no value was
  /// begun.
  static std::optional<Json> ParseSalvaging(std::string_view text, bool* isWhole);
  /// As Parse, for files written by hand: comments are allowed, and a repeated member is an error.
  static std::optional<Json> ParseAuthored(std::string_view text, std::string* error = nullptr);
  /// With no white space unless `indent` is given. NaN and infinity are written as 0, and invalid
  /// UTF-8 as U+FFFD.
  std::string Dump(int indent = -1) const;

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsInteger() const { return kind == Kind::Integer; }
  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
  bool IsText() const { return kind == Kind::Text; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  bool AsBool(bool fallback = false) const;
  /// The fallback unless this is an integer in range.
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  /// Empty unless this is text.
  const std::string& AsText() const { return text; }

  const std::vector<Json>& Items() const { return items; }
  const Json& At(size_t index) const;
  /// Makes this an array if it is not one.
  void Push(Json item);

  const std::vector<JsonMember>& Members() const { return members; }
  bool Has(std::string_view name) const;
  const Json& operator[](std::string_view name) const;
  /// The member to be changed, added at the end as null if need be. Makes this an object if it is
  /// not one.
  Json& Member(std::string_view name);
  void Set(std::string_view name, Json value);
  void Remove(std::string_view name);

  bool operator==(const Json& other) const;

 private:
  friend class JsonBuilder;

  /// The position of the first member of each name, kept only for objects that are not small.
  struct Index;

  /// The position of the first member of that name, or the count of members.
  size_t PositionOf(std::string_view name) const;
  Json& AddMember(std::string name);
  void Reindex();

  Kind kind = Kind::Null;
  int64_t integer = 0;
  double real = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<JsonMember> members;
  std::unique_ptr<Index> index;
};

struct JsonMember {
  std::string name;
  Json value;

  bool operator==(const JsonMember&) const = default;
};
