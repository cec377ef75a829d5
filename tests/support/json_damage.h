#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/random.h"

/// Seeded damage to JSON that mostly leaves it readable, so that it gets past the parser to the code that
/// uses the values. A text that holds a JSON object is damaged inside as well.
class JsonDamage {
 public:
  explicit JsonDamage(RandomStream& stream) : chance(stream) {}

  /// Changes one value, or every value of one field. Each field is as likely as any other, however many
  /// records have it. Says what it did.
  std::string Spoil(Json& document);
  /// Cuts bytes short, overwrites some, or replaces them with something that is no record at all.
  std::string Mangle(std::string_view bytes);

 private:
  Json Spoilt(const Json& value);
  Json OfAnotherKind();
  Json OddInteger(int64_t value);
  Json OddReal(double value);
  Json OddText(const std::string& text);
  Json OddList(const Json& list);

  RandomStream& chance;
};
