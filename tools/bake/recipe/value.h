#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/maths.h"

namespace bake {

/// One value of a loaded recipe. It knows its file and place, so that every complaint can name
/// them, and it remembers which keys were asked for, so that the others can be reported as unknown.
class Value {
 public:
  enum class Type { Null, Flag, Number, Text, List, Object };
  using Palette = std::map<std::string, Value, std::less<>>;

  bool IsNumber() const { return type == Type::Number; }
  bool IsText() const { return type == Type::Text; }
  bool IsList() const { return type == Type::List; }
  bool IsObject() const { return type == Type::Object; }

  /// The name under which its object holds it.
  const std::string& Key() const { return key; }
  [[noreturn]] void Fail(const std::string& problem) const;

  const Value* Find(std::string_view name) const;
  const Value& operator[](std::string_view name) const;
  /// The entries of a list, of which there must be at least `least`.
  const std::vector<Value>& Items(size_t least = 0) const;
  /// The entries of an object whose keys are the author's own names.
  const std::vector<Value>& Members() const;

  /// What a palette name stands for; any other value stands for itself.
  const Value& Resolved() const;
  const Value* FindInPalette(std::string_view name) const;

  bool Flag() const;
  const std::string& Text() const;
  /// A number, or arithmetic on palette names such as "size*2+0.1".
  float Number() const;
  float Positive() const;
  float Within(float low, float high) const;
  int Whole(int low, int high) const;
  /// A list of `least` to `most` numbers.
  std::vector<float> Numbers(size_t least, size_t most) const;
  /// Two numbers, or one for both.
  Vec2 Pair() const;
  /// Three numbers, or one for all three.
  Vec3 Triple() const;
  /// [x, y, z] or [x, y].
  Vec3 Point() const;
  /// The index of this text among `choices`.
  size_t Choice(const std::vector<std::string_view>& choices) const;

  bool Flag(std::string_view name, bool otherwise) const;
  float Number(std::string_view name, float otherwise) const;
  float Positive(std::string_view name, float otherwise) const;
  float Within(std::string_view name, float low, float high, float otherwise) const;
  int Whole(std::string_view name, int low, int high, int otherwise) const;

  /// Fails on the first key, at any depth, that no reader asked for.
  void RejectUnknownKeys() const;

 private:
  friend class RecipeLoader;

  void Expect(Type expected, const char* description) const;
  float Evaluate(int depth) const;
  float EvaluateFactor(std::string_view& rest, int depth) const;

  Type type = Type::Null;
  float number = 0;
  std::string text;
  std::vector<Value> children;
  std::string key;
  std::string place;
  const Palette* palette = nullptr;
  mutable bool wasRead = false;
  mutable std::vector<std::string> askedKeys;
};

}  // namespace bake
