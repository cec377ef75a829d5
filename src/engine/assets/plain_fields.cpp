// The fields that hold plain values. Vectors and the like are authored as lists and saved as
// objects ({"x":1.0,"y":2.0}); both forms can be read.

#include <array>
#include <span>

#include "engine/assets/field_types.h"
#include "engine/core/bounds.h"
#include "engine/core/curve.h"
#include "engine/scene/layers.h"

namespace {

using Names = std::span<const std::string_view>;

// A vector takes the first N of these. Curve keys borrow them too: x is the time, y the value, z
// and w the tangents in and out.
constexpr std::array<std::string_view, 4> kAxes = {"x", "y", "z", "w"};
constexpr std::array<std::string_view, 4> kChannels = {"r", "g", "b", "a"};
constexpr std::array<std::string_view, 4> kRectSides = {"x", "y", "width", "height"};

/// Each `Read` gives what it expected when the JSON is something else, and null otherwise.
using Expected = const char*;

Expected Read(bool& value, const Json& json) {
  value = json.AsBool(value);
  return json.IsBool() ? nullptr : "true or false";
}

Expected Read(int& value, const Json& json) {
  value = json.AsInt(value);
  // 3000000000 is a whole number, but no int can hold it, so the two values differ and it is
  // refused.
  return json.IsInteger() && value == json.AsInt64() ? nullptr : "a whole number";
}

Expected Read(int64_t& value, const Json& json) {
  value = json.AsInt64(value);
  return json.IsInteger() ? nullptr : "a whole number";
}

Expected Read(float& value, const Json& json) {
  value = json.AsFloat(value);
  return json.IsNumber() ? nullptr : "a number";
}

Expected Read(double& value, const Json& json) {
  value = json.AsDouble(value);
  return json.IsNumber() ? nullptr : "a number";
}

Expected Read(std::string& value, const Json& json) {
  value = json.AsText();
  return json.IsText() ? nullptr : "a text";
}

Expected Read(Json& value, const Json& json) {
  value = json;
  return nullptr;
}

/// From a list of at least `fewest` numbers, or an object with some of the names.
template <class Vector>
bool ReadNumbers(Vector& vector, Names names, size_t fewest, const Json& json) {
  const size_t count = json.Items().size();
  // An object may name just some of the parts, so only lists are counted. Three numbers suit a
  // Color, which needs 3 of 4, but not a Rect, which needs all 4.
  if (!json.IsObject() && (count < fewest || count > names.size())) {
    return false;
  }
  for (size_t i = 0; i < names.size(); ++i) {
    const Json& number = json.IsObject() ? json[names[i]] : json.At(i);
    // An absent part keeps what the caller put there: [1, 0, 0] as a Color keeps the alpha of 1.
    // Read gives null on success, so a true result here is a refusal.
    if (!number.IsNull() && Read(vector[static_cast<int>(i)], number)) {
      return false;
    }
  }
  return true;
}

/// One number stands for the same on every axis.
template <int N, class Number>
Expected Read(glm::vec<N, Number>& value, const Json& json) {
  // A null result means the number was read: 2 for a Vec3 gives (2, 2, 2).
  if (Number same{}; !Read(same, json)) {
    value = glm::vec<N, Number>(same);
    return nullptr;
  }
  constexpr std::array<Expected, 3> kForms = {"[x, y]", "[x, y, z]", "[x, y, z, w]"};
  // N is both the fewest and the number of names, so a list needs exactly N numbers. The forms
  // start at two axes: N = 3 picks "[x, y, z]".
  return ReadNumbers(value, Names(kAxes).first(N), N, json) ? nullptr : kForms[N - 2];
}

Expected Read(Quat& value, const Json& json) {
  // The length decides: three items are angles, four are the quaternion's own parts. Three items
  // that are not all numbers fall through and are refused as too few.
  if (Vec3 degrees; json.Items().size() == 3 && !Read(degrees, json)) {
    value = Euler(degrees);
    return nullptr;
  }
  Vec4 parts(0, 0, 0, 1);
  const bool isRead = ReadNumbers(parts, kAxes, 4, json);
  // The constructor takes w first, unlike the JSON.
  value = Quat(parts.w, parts.x, parts.y, parts.z);
  return isRead ? nullptr : "[x, y, z] in degrees";
}

Expected Read(Color& value, const Json& json) {
  if (const std::optional<Color> color = Color::FromHex(json.AsText())) {
    value = *color;
    return nullptr;
  }
  Vec4 parts(0, 0, 0, 1);
  const bool isRead = ReadNumbers(parts, kChannels, 3, json);
  value = {parts.x, parts.y, parts.z, parts.w};
  return isRead ? nullptr : "\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
}

Expected Read(Rect& value, const Json& json) {
  Vec4 parts;
  const bool isRead = ReadNumbers(parts, kRectSides, 4, json);
  value = {parts.x, parts.y, parts.z, parts.w};
  return isRead ? nullptr : "[x, y, width, height]";
}

Expected Read(Curve& value, const Json& json) {
  constexpr Expected kForm = "keys in order of time, each [time, value] or [time, value, in, out]";
  std::vector<Curve::Key> keys;
  for (const Json& item : json.Items()) {
    Vec4 parts;
    // Two keys may share a time, but none may go back. Returning here leaves the curve as it was,
    // since the keys are still in a local list.
    if (!ReadNumbers(parts, kAxes, 2, item) || (!keys.empty() && parts.x < keys.back().time)) {
      return kForm;
    }
    keys.push_back({parts.x, parts.y, parts.z, parts.w});
  }
  // The first and last keys lack a neighbour and are passed over. Writing i + 1 < size() avoids
  // the wrap that size() - 1 would have on an empty list.
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    // A peak or the edge of a plateau stays flat, so that the curve does not swing past its keys.
    const bool passesThrough = (keys[i].value - keys[i - 1].value) * (keys[i + 1].value - keys[i].value) > 0;
    const float span = keys[i + 1].time - keys[i - 1].time;
    // Only keys authored as two-item lists get a slope; four-item lists and saved objects keep
    // their tangents. For [0, 0], [1, 2], [2, 6] the middle slope is (6 - 0) / 2 = 3. The span is
    // 0 when all three share a time, and must not be divided by.
    if (json.At(i).Items().size() == 2 && passesThrough && span > 0) {
      keys[i].inTangent = (keys[i + 1].value - keys[i - 1].value) / span;
      keys[i].outTangent = keys[i].inTangent;
    }
  }
  value = Curve(std::move(keys));
  return json.IsArray() ? nullptr : kForm;
}

Expected Read(LayerMask& value, const Json& json) {
  constexpr Expected kForm = "\"all\", a list of names from layers.json, or {\"except\": [names]}";
  if (json.AsText() == "all") {
    value = LayerMask::All();
    return nullptr;
  }
  const Json& names = json.IsObject() ? json["except"] : json;
  LayerMask listed;
  for (const Json& name : names.Items()) {
    // One unknown name refuses the whole mask before value is touched.
    if (Layers::IndexOf(name.AsText()) < 0) {
      return kForm;
    }
    listed.bits |= LayerMask::Of({name.AsText()}).bits;
  }
  value = json.IsObject() ? ~listed : listed;
  return names.IsArray() ? nullptr : kForm;
}

template <class Vector>
Json WriteNumbers(const Vector& vector, Names names) {
  Json json;
  for (size_t i = 0; i < names.size(); ++i) {
    json.Set(names[i], vector[static_cast<int>(i)]);
  }
  return json;
}

// Bools, numbers and texts come here too, by converting to Json.
Json Write(Json value) {
  return value;
}

template <int N, class Number>
Json Write(const glm::vec<N, Number>& value) {
  return WriteNumbers(value, Names(kAxes).first(N));
}

Json Write(const Quat& value) {
  // An object is read back as quaternion parts, where a list of three would be degrees.
  return Write(Vec4(value.x, value.y, value.z, value.w));
}

Json Write(const Color& value) {
  return WriteNumbers(Vec4(value.r, value.g, value.b, value.a), kChannels);
}

Json Write(const Rect& value) {
  return WriteNumbers(Vec4(value.x, value.y, value.width, value.height), kRectSides);
}

Json Write(const Curve& value) {
  Json keys = Json::MakeArray();
  for (const Curve::Key& key : value.Keys()) {
    // All four parts are saved, so the tangents are read back and not worked out again.
    keys.Push(Write(Vec4(key.time, key.value, key.inTangent, key.outTangent)));
  }
  return keys;
}

Json Write(const LayerMask& value) {
  Json names = Json::MakeArray();
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    // Masks are saved by name, so a layer without one is left out. A mask authored as "all" is
    // saved as a list too.
    if (value.Contains(layer) && !Layers::NameOf(layer).empty()) {
      names.Push(Layers::NameOf(layer));
    }
  }
  return names;
}

}  // namespace

template <class T>
void PlainFieldTraits<T>::Read(T& value, const Json& json, FieldReader& reader) {
  // Without the ::, the name would find this member instead of the overloads. A new overload must
  // stand above this point to be found.
  if (const Expected expected = ::Read(value, json)) {
    reader.Report(std::string("expected ") + expected);
  }
}

template <class T>
Json PlainFieldTraits<T>::Write(const T& value) {
  return ::Write(value);
}

// The members are defined in this file, so a plain type needs a line here for other files to link
// against them.
template struct PlainFieldTraits<bool>;
template struct PlainFieldTraits<int>;
template struct PlainFieldTraits<int64_t>;
template struct PlainFieldTraits<float>;
template struct PlainFieldTraits<double>;
template struct PlainFieldTraits<std::string>;
template struct PlainFieldTraits<Vec2>;
template struct PlainFieldTraits<Vec3>;
template struct PlainFieldTraits<Vec4>;
template struct PlainFieldTraits<Vec2Int>;
template struct PlainFieldTraits<Quat>;
template struct PlainFieldTraits<Color>;
template struct PlainFieldTraits<Rect>;
template struct PlainFieldTraits<Curve>;
template struct PlainFieldTraits<LayerMask>;
template struct PlainFieldTraits<Json>;
