/*
 * Makes broken variants of JSON for tests: Spoil changes the values of one field inside a document
 * that stays well-formed, and Mangle breaks the bytes themselves. Both draw on the same random
 * source. Spoil walks the document twice with Rewritten, first to count the fields and then to
 * replace the chosen one, and Spoilt picks a replacement to suit the old value's kind.
 */
#include "support/json_damage.h"

#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "support/pick.h"

namespace {

/// Given a value's field, such as ".grid[].size.x", and the value: what is to replace it, if anything.
using Visitor = std::function<std::optional<Json>(const std::string&, const Json&)>;

// Copies a value depth first and asks the visitor about each one below the root. A replacement is
// taken as it is, and nothing inside the old value is visited.
Json Rewritten(const Json& value, const std::string& field, const Visitor& visit) {
  if (std::optional<Json> replacement = field.empty() ? std::nullopt : visit(field, value)) {
    return *replacement;
  }
  // A text that itself holds a JSON object is opened, rewritten and packed again. Its fields get a
  // ">" in their path, as in ".save>.level". Other texts stay as they are.
  if (value.IsText()) {
    const Json inner = Json::Parse(value.AsText()).value_or(Json());
    return inner.IsObject() ? Json(Rewritten(inner, field + ">", visit).Dump()) : value;
  }
  // An array starts empty because its items are pushed one by one. An object starts as a copy, and
  // Set then overwrites each member by name.
  Json copy = value.IsArray() ? Json::MakeArray() : value;
  for (const Json& item : value.Items()) {
    copy.Push(Rewritten(item, field + "[]", visit));
  }
  for (const JsonMember& member : value.Members()) {
    copy.Set(member.name, Rewritten(member.value, field + "." + member.name, visit));
  }
  return copy;
}

// Uses Rewritten only to walk: the visitor replaces nothing and the copy is dropped. Three items
// with an "x" in ".grid" give ".grid[]" and ".grid[].x" a count of 3 each. The map keeps the
// fields sorted.
std::vector<std::pair<std::string, int>> CountFields(const Json& document) {
  std::map<std::string, int> counts;
  Rewritten(document, "", [&counts](const std::string& field, const Json&) {
    ++counts[field];
    return std::nullopt;
  });
  return {counts.begin(), counts.end()};
}

}  // namespace

std::string JsonDamage::Spoil(Json& document) {
  constexpr size_t kShownBytes = 50;
  const auto fields = CountFields(document);
  if (fields.empty()) {
    return "nothing";
  }
  // Chosen among the distinct fields and not among the values, so a field that occurs once is not
  // drowned by one that occurs a thousand times.
  const auto [chosenField, count] = Pick(chance, fields);
  const bool spoilsAll = chance.Value() < 0.4f;
  const int chosen = chance.Int(0, count);
  int seen = 0;
  std::optional<Json> common;
  std::string report = Format("{0} ({1} of {2})", chosenField, spoilsAll ? "all" : ToText(chosen), count);
  const std::string wanted = chosenField;
  document = Rewritten(document, "", [&](const std::string& field, const Json& value) -> std::optional<Json> {
    // seen goes up only at the wanted field. With chosen at 1 the second such value is replaced
    // and the others are kept.
    if (field != wanted || (seen++ != chosen && !spoilsAll)) {
      return std::nullopt;
    }
    // Made from the first value to be replaced and then used for all of them, so the report needs
    // to name it just once.
    if (!common) {
      common = Spoilt(value);
      report += " = " + common->Dump().substr(0, kShownBytes);
    }
    return common;
  });
  return report;
}

std::string JsonDamage::Mangle(std::string_view bytes) {
  std::string mangled(bytes);
  // Four ways, evenly drawn: cut short, up to five bytes overwritten, nested 50,000 deep, or
  // replaced by a small odd text.
  switch (chance.Int(0, 4)) {
    case 0:
      return mangled.substr(0, chance.Int(0, Count(mangled)));
    case 1:
      for (int flips = chance.Int(1, 6); flips > 0 && !mangled.empty(); --flips) {
        mangled[chance.Int(0, Count(mangled))] = static_cast<char>(chance.Int(0, 256));
      }
      return mangled;
    case 2:
      return "{\"a\":" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
    default:
      return Pick<std::string>(chance, {"", " ", "{}", "[]", "null", "7", "not JSON", std::string(64, '\0')});
  }
}

Json JsonDamage::Spoilt(const Json& value) {
  // Now and then the kind itself changes. Otherwise the reader gets the kind it expects, with an
  // unlikely value.
  if (chance.Value() < 0.1f) {
    return OfAnotherKind();
  }
  switch (value.GetKind()) {
    case Json::Kind::Bool:
      return !value.AsBool();
    case Json::Kind::Integer:
      return OddInteger(value.AsInt64());
    case Json::Kind::Real:
      return OddReal(value.AsDouble());
    case Json::Kind::Text:
      return OddText(value.AsText());
    case Json::Kind::Array:
      return OddList(value);
    default:
      return Json::MakeObject();
  }
}

Json JsonDamage::OfAnotherKind() {
  return Pick<Json>(chance, {Json(), true, 3, 0.5, "3", Json::MakeArray(), Json::MakeObject()});
}

Json JsonDamage::OddInteger(int64_t value) {
  using Narrow = std::numeric_limits<int>;
  using Wide = std::numeric_limits<int64_t>;
  // True if the value fits an int. Such a number gets neighbours, small counts and the limits of
  // int, and a larger one gets fractions of itself and the 64-bit limits.
  if (value == static_cast<int>(value)) {
    return Pick<int64_t>(chance, {-1, 0, value + 1, value - 1, chance.Int(0, 12), chance.Int(0, 12), 99,
                                  Narrow::max(), Narrow::max() - 1, Narrow::min()});
  }
  return Pick<int64_t>(chance, {-1, 0, value / 2, value / 8 * 7, Wide::max(), Wide::min()});
}

Json JsonDamage::OddReal(double value) {
  return Pick<double>(chance, {0, -1, -value, value * 100, 1e-30, 1e9, 3e38, -3e38, 1e300});
}

Json JsonDamage::OddText(const std::string& text) {
  if (chance.Value() < 0.5f) {
    return Mangle(text);
  }
  return Pick<std::string>(
      chance, {"", "Unknown", "../..", "{0}<sprite=99><color=", "-9223372036854775808", "9223372036854775807",
               std::string(5000, 'W'), "Dewberry", "TestBrewletIngredient"});
}

Json JsonDamage::OddList(const Json& list) {
  std::vector<Json> items = list.Items();
  const int position = chance.Int(0, Count(items));
  // An empty list can only gain an item, since removing or repeating needs a valid position.
  switch (items.empty() ? 0 : chance.Int(0, 5)) {
    case 0:
      items.push_back(OfAnotherKind());
      break;
    case 1:
      items.clear();
      break;
    case 2:
      items.erase(items.begin() + position);
      break;
    case 3:
      items.insert(items.end(), chance.Int(1, 9), Json(items[position]));
      break;
    default:
      std::ranges::reverse(items);
  }
  Json odd = Json::MakeArray();
  for (Json& item : items) {
    odd.Push(std::move(item));
  }
  return odd;
}
