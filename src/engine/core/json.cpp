/*
 * Holds a JSON value as a kind plus one field for each sort of content, with fields of other kinds
 * left at their defaults. Reads fall back to a shared null, while writes turn the value into the
 * array or object they need. Member lookup goes through PositionOf, which scans small objects and
 * uses a hash index for larger ones. Every change to the member list must therefore keep that
 * index in step.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <unordered_map>
#include <utility>

// It holds positions, not pointers, so it survives growth of the member list and can be copied
// along with the object.
struct Json::Index {
  // Being transparent, it lets a string_view be looked up without building a string.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };

  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> first;
};

namespace {

/// Below this, looking through the members costs less than keeping an index.
constexpr size_t kIndexedFrom = 16;

// It lives as long as the program, so lookups can be chained through missing members and still
// return a valid reference.
const Json& Null() {
  static const Json null;
  return null;
}

/// The double that prints as the float does: 0.1f is to be saved as 0.1, not 0.10000000149.
double Widen(float value) {
  char digits[32];
  const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  double wide = 0;
  std::from_chars(digits, end, wide);
  return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : kind(Kind::Bool), integer(value ? 1 : 0) {}
Json::Json(int value) : Json(int64_t{value}) {}
Json::Json(int64_t value) : kind(Kind::Integer), integer(value) {}
Json::Json(float value) : Json(Widen(value)) {}
Json::Json(double value) : kind(Kind::Real), real(std::isfinite(value) ? value : 0) {}
Json::Json(std::string value) : kind(Kind::Text), text(std::move(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json& other)
    : kind(other.kind),
      integer(other.integer),
      real(other.real),
      text(other.text),
      items(other.items),
      members(other.members),
      index(other.index ? std::make_unique<Index>(*other.index) : nullptr) {}
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
  // Copied first, as `other` may be a part of this value.
  return *this = Json(other);
}

Json Json::MakeArray() {
  Json json;
  json.kind = Kind::Array;
  return json;
}

Json Json::MakeObject() {
  Json json;
  json.kind = Kind::Object;
  return json;
}

bool Json::AsBool(bool fallback) const {
  return IsBool() ? integer != 0 : fallback;
}

int Json::AsInt(int fallback) const {
  // A real gives the fallback even when whole, as 2.0 does; so does 3000000000, rather than
  // wrapping round.
  return IsInteger() && std::in_range<int>(integer) ? static_cast<int>(integer) : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const {
  return IsInteger() ? integer : fallback;
}

float Json::AsFloat(float fallback) const {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Converting a double beyond float's range is undefined, so 1e300 is first brought down to the
  // largest float.
  return IsNumber() ? static_cast<float>(std::clamp(AsDouble(), -kLargest, kLargest)) : fallback;
}

double Json::AsDouble(double fallback) const {
  if (IsInteger()) {
    return static_cast<double>(integer);
  }
  return IsNumber() ? real : fallback;
}

const Json& Json::At(size_t index) const {
  return index < items.size() ? items[index] : Null();
}

void Json::Push(Json item) {
  // Content of another kind is discarded. The item was passed by value, so it survives even if it
  // came from this value.
  if (!IsArray()) {
    *this = MakeArray();
  }
  items.push_back(std::move(item));
}

bool Json::Has(std::string_view name) const {
  return PositionOf(name) < members.size();
}

const Json& Json::operator[](std::string_view name) const {
  const size_t position = PositionOf(name);
  return position < members.size() ? members[position].value : Null();
}

Json& Json::Member(std::string_view name) {
  if (!IsObject()) {
    *this = MakeObject();
  }
  const size_t position = PositionOf(name);
  // The reference holds only until members are next added or removed, as the list may move its
  // contents.
  return position < members.size() ? members[position].value : AddMember(std::string(name));
}

void Json::Set(std::string_view name, Json value) {
  Member(name) = std::move(value);
}

void Json::Remove(std::string_view name) {
  // Removes every member of that name, not just the first; otherwise a hidden repeat would come to
  // light.
  if (std::erase_if(members, [name](const JsonMember& member) { return member.name == name; }) > 0) {
    Reindex();
  }
}

bool Json::operator==(const Json& other) const {
  // The kind counts, so integer 1 differs from real 1.0, and so does the order of members. The
  // index is left out, as it only derives from them.
  return kind == other.kind && integer == other.integer && real == other.real && text == other.text &&
         items == other.items && members == other.members;
}

size_t Json::PositionOf(std::string_view name) const {
  if (index) {
    const auto found = index->first.find(name);
    return found == index->first.end() ? members.size() : found->second;
  }
  return static_cast<size_t>(std::ranges::find(members, name, &JsonMember::name) - members.begin());
}

// Does not look for the name, so a caller that wants no repeats must check first. The index is
// built when the 16th member arrives and extended from then on.
Json& Json::AddMember(std::string name) {
  members.push_back({std::move(name), Json()});
  if (index) {
    // Leaves an existing entry alone, so the first of several equal names stays the one found.
    index->first.try_emplace(members.back().name, members.size() - 1);
  } else if (members.size() >= kIndexedFrom) {
    Reindex();
  }
  return members.back().value;
}

void Json::Reindex() {
  // An old index would hold wrong positions after a removal. An object that falls from 16 members
  // to 15 goes back to being scanned.
  index.reset();
  if (members.size() < kIndexedFrom) {
    return;
  }
  index = std::make_unique<Index>();
  index->first.reserve(members.size());
  for (size_t position = 0; position < members.size(); ++position) {
    index->first.try_emplace(members[position].name, position);
  }
}
