/*
 * Gives typed, checked access to the values of a recipe, and reports each problem with its place.
 * Most readers look up names in the value's palette, which must be bound first, and numbers can
 * also be small formulas. Find records which keys were asked for and which were present, and
 * RejectUnknownKeys later uses that to report the rest.
 */
#include "bake/recipe/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "bake/tree/job.h"

namespace bake {
namespace {

constexpr int kDeepestName = 16;

bool Take(std::string_view& rest, char symbol) {
  // At the end of the text the search finds nothing and returns a huge position, so it is limited
  // to what is left. The spaces go even if the symbol is not there.
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  const bool found = rest.starts_with(symbol);
  rest.remove_prefix(found ? 1 : 0);
  return found;
}

}  // namespace

void Value::Fail(const std::string& problem) const {
  throw RecipeError(place + ": " + problem);
}

void Value::Expect(Type expected, const char* description) const {
  if (type != expected) {
    Fail(std::string("expected ") + description);
  }
}

const Value* Value::Find(std::string_view name) const {
  Expect(Type::Object, "an object");
  // Absent keys are recorded as well, since the message about an unknown key lists everything that
  // could have been used.
  if (std::ranges::find(askedKeys, name) == askedKeys.end()) {
    askedKeys.emplace_back(name);
  }
  const auto child = std::ranges::find(children, name, &Value::key);
  if (child == children.end()) {
    return nullptr;
  }
  child->wasRead = true;
  return &*child;
}

const Value& Value::operator[](std::string_view name) const {
  const Value* child = Find(name);
  if (!child) {
    Fail(fmt::format("needs \"{}\"", name));
  }
  return *child;
}

const std::vector<Value>& Value::Items(size_t least) const {
  const Value& list = Resolved();
  list.Expect(Type::List, "a list");
  if (list.children.size() < least) {
    // Reported at the value that was asked, which may be a palette name far from the list itself.
    Fail(fmt::format("needs at least {} entries", least));
  }
  return list.children;
}

const std::vector<Value>& Value::Members() const {
  Expect(Type::Object, "an object");
  // The keys here are names that the recipe makes up, so none of them can be unknown.
  for (const Value& child : children) {
    child.wasRead = true;
  }
  return children;
}

const Value* Value::FindInPalette(std::string_view name) const {
  const auto entry = palette->find(name);
  return entry == palette->end() ? nullptr : &entry->second;
}

const Value& Value::Resolved() const {
  const Value* value = this;
  // Follows names that stand for other names until one stands for something else. A text that is
  // not in the palette is its own result.
  for (int depth = 0; value->IsText() && value->FindInPalette(value->text); ++depth) {
    if (depth == kDeepestName) {
      Fail("\"" + text + "\" is defined by itself");
    }
    value = value->FindInPalette(value->text);
  }
  return *value;
}

bool Value::Flag() const {
  Resolved().Expect(Type::Flag, "true or false");
  return Resolved().number != 0;
}

const std::string& Value::Text() const {
  // Does not look in the palette: the loader reads the names of uses through this before any
  // palette is bound.
  Expect(Type::Text, "a text");
  return text;
}

float Value::Number() const {
  const float result = Evaluate(0);
  // Catches divisions by zero in a formula, which give infinity or NaN.
  if (!std::isfinite(result)) {
    Fail("is not a finite number");
  }
  return result;
}

float Value::Evaluate(int depth) const {
  if (!IsText()) {
    Expect(Type::Number, "a number");
    return number;
  }
  if (depth == kDeepestName) {
    Fail("\"" + text + "\" is defined by itself");
  }
  std::string_view rest = text;
  float sum = 0;
  float term = EvaluateFactor(rest, depth);
  while (!rest.empty()) {
    if (Take(rest, '*')) {
      term *= EvaluateFactor(rest, depth);
    } else if (Take(rest, '/')) {
      term /= EvaluateFactor(rest, depth);
    } else if (Take(rest, '+') || rest.starts_with('-')) {
      sum += term;
      term = EvaluateFactor(rest, depth);
    } else {
      Fail("cannot work out \"" + text + "\"");
    }
  }
  return sum + term;
}

float Value::EvaluateFactor(std::string_view& rest, int depth) const {
  if (Take(rest, '-')) {
    return -EvaluateFactor(rest, depth);
  }
  // A word ends at an operator or a space, so a formula cannot refer to a palette name that
  // contains one, such as "dark-red".
  const std::string_view word = rest.substr(0, rest.find_first_of("+-*/ "));
  rest.remove_prefix(word.size());
  if (const Value* named = FindInPalette(word)) {
    // A named formula is worked out as a whole, as if in brackets: with w as "1+1", "2*w" gives 4.
    return named->Evaluate(depth + 1);
  }
  float literal = 0;
  // The number must fill the whole word, so "2x" fails instead of counting as 2.
  if (word.empty() || std::from_chars(word.begin(), word.end(), literal).ptr != word.end()) {
    Fail(fmt::format("\"{}\" is neither a number nor a name in the palette", word));
  }
  return literal;
}

float Value::Positive() const {
  if (Number() <= 0) {
    Fail("must be above 0");
  }
  return Number();
}

float Value::Within(float low, float high) const {
  if (Number() < low || Number() > high) {
    // A limit of kFar stands for no upper limit, so the message leaves it out.
    Fail(high >= kFar ? fmt::format("must be at least {}", low)
                      : fmt::format("must be from {} to {}", low, high));
  }
  return Number();
}

int Value::Whole(int low, int high) const {
  const float result = Within(low, high);
  if (result != std::floor(result)) {
    Fail("must be a whole number");
  }
  return static_cast<int>(result);
}

std::vector<float> Value::Numbers(size_t least, size_t most) const {
  // Checks for a list first, so that a wrong type gets the message below and not the one from
  // Items.
  if (!Resolved().IsList() || Items().size() < least || Items().size() > most) {
    Fail(least == most ? fmt::format("expected a list of {} numbers", least)
                       : fmt::format("expected a list of {} to {} numbers", least, most));
  }
  std::vector<float> numbers;
  for (const Value& item : Items()) {
    numbers.push_back(item.Number());
  }
  return numbers;
}

Vec2 Value::Pair() const {
  if (!Resolved().IsList()) {
    // A single number stands for both entries.
    return Vec2(Number());
  }
  const std::vector<float> numbers = Numbers(2, 2);
  return {numbers[0], numbers[1]};
}

Vec3 Value::Triple() const {
  if (!Resolved().IsList()) {
    return Vec3(Number());
  }
  const std::vector<float> numbers = Numbers(3, 3);
  return {numbers[0], numbers[1], numbers[2]};
}

Vec3 Value::Point() const {
  const std::vector<float> numbers = Numbers(2, 3);
  return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

size_t Value::Choice(const std::vector<std::string_view>& choices) const {
  const auto choice = std::ranges::find(choices, text);
  if (choice == choices.end()) {
    Fail(fmt::format("expected one of: {}", fmt::join(choices, ", ")));
  }
  // Callers may turn this index into an enum, so the order of the choices matters to them.
  return choice - choices.begin();
}

bool Value::Flag(std::string_view name, bool otherwise) const {
  const Value* child = Find(name);
  return child ? child->Flag() : otherwise;
}

float Value::Number(std::string_view name, float otherwise) const {
  const Value* child = Find(name);
  return child ? child->Number() : otherwise;
}

float Value::Positive(std::string_view name, float otherwise) const {
  const Value* child = Find(name);
  // The fallback is not checked, so a caller can pass 0 to mean that the key was not given.
  return child ? child->Positive() : otherwise;
}

float Value::Within(std::string_view name, float low, float high, float otherwise) const {
  const Value* child = Find(name);
  return child ? child->Within(low, high) : otherwise;
}

int Value::Whole(std::string_view name, int low, int high, int otherwise) const {
  const Value* child = Find(name);
  return child ? child->Whole(low, high) : otherwise;
}

// Must run after everything has been read, because a key that nobody has asked for yet counts as
// unknown. List items are not checked themselves, but the objects in them are.
void Value::RejectUnknownKeys() const {
  for (const Value& child : children) {
    if (IsObject() && !child.wasRead) {
      child.Fail(fmt::format("unknown key; here you can use: {}", fmt::join(askedKeys, ", ")));
    }
    child.RejectUnknownKeys();
  }
}

}  // namespace bake
