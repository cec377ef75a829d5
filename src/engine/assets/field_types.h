#pragma once

// How each kind of field is read, written and copied. Include "engine/assets/fields.h" to use them.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/field_reader.h"
#include "engine/assets/resource.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/maths.h"
#include "engine/core/ref.h"

class Curve;
struct LayerMask;
struct Rect;

/// Gives, for an object inside a tree being copied, its copy; for any other object, itself.
using RefMap = std::function<Object*(Object*)>;

/// `Read(T&, const Json&, FieldReader&)` is needed. `Write(const T&)` is needed to save the field.
/// Without a `Copy(T&, const T&, const RefMap&)` the field is copied by assignment.
template <class T>
struct FieldTraits;

template <class T>
void CopyField(T& value, const T& source, const RefMap& copies) {
  if constexpr (requires { FieldTraits<T>::Copy(value, source, copies); }) {
    FieldTraits<T>::Copy(value, source, copies);
  } else {
    value = source;
  }
}

template <class T>
Json WriteField(const T& value) {
  if constexpr (requires { FieldTraits<T>::Write(value); }) {
    return FieldTraits<T>::Write(value);
  } else {
    return {};
  }
}

/// Whether a field is a record, which a salvaging read can keep in part. Set for records in fields.h.
template <class T>
inline constexpr bool kIsRecordField = false;

template <class T>
inline constexpr bool kIsListField = false;

template <class T>
inline constexpr bool kIsListField<std::vector<T>> = true;

/// FieldTraits with the type erased.
struct FieldType {
  void (*read)(void* value, const Json& json, FieldReader& reader);
  Json (*write)(const void* value);
  void (*copy)(void* value, const void* source, const RefMap& copies);
  /// A record or a list, which a salvaging read keeps in part rather than as it was.
  bool readsInParts;
};

template <class T>
struct ErasedField {
  static void Read(void* value, const Json& json, FieldReader& reader) {
    FieldTraits<T>::Read(*static_cast<T*>(value), json, reader);
  }
  static Json Write(const void* value) { return WriteField(*static_cast<const T*>(value)); }
  static void Copy(void* value, const void* source, const RefMap& copies) {
    CopyField(*static_cast<T*>(value), *static_cast<const T*>(source), copies);
  }
};

template <class T>
inline constexpr FieldType kFieldType{&ErasedField<T>::Read, &ErasedField<T>::Write, &ErasedField<T>::Copy,
                                      kIsRecordField<T> || kIsListField<T>};

template <class T, class... Listed>
concept OneOf = (std::is_same_v<T, Listed> || ...);

template <class T>
concept PlainField = OneOf<T, bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Vec2Int, Quat,
                           Color, Rect, Curve, LayerMask, Json>;

/// Defined in plain_fields.cpp.
template <class T>
struct PlainFieldTraits {
  static void Read(T& value, const Json& json, FieldReader& reader);
  static Json Write(const T& value);
};

template <PlainField T>
struct FieldTraits<T> : PlainFieldTraits<T> {};

int ReadEnumField(int current, const std::vector<EnumEntry>& entries, const Json& json, FieldReader& reader);

/// Read by name or number; written as the number.
template <class E>
requires std::is_enum_v<E>
struct FieldTraits<E> {
  static void Read(E& value, const Json& json, FieldReader& reader) {
    value = static_cast<E>(ReadEnumField(static_cast<int>(value), EnumEntries<E>(), json, reader));
  }
  static Json Write(const E& value) { return static_cast<int>(value); }
};

Object* ReadRefField(const std::type_info& type, bool (*isOfType)(Object*), const Json& json,
                     FieldReader& reader);

template <class T>
struct FieldTraits<Ref<T>> {
  static bool IsOfType(Object* object) { return dynamic_cast<T*>(object) != nullptr; }

  static void Read(Ref<T>& ref, const Json& json, FieldReader& reader) {
    ref = static_cast<T*>(ReadRefField(typeid(T), &IsOfType, json, reader));
  }
  static void Copy(Ref<T>& ref, const Ref<T>& source, const RefMap& copies) {
    ref = static_cast<T*>(copies(source.Pointer()));
  }
};

/// Calls `readItem` for each item of a JSON array, with the item's place in the reader.
void ReadItems(const Json& json, FieldReader& reader, const std::function<void(const Json&)>& readItem);

template <class T>
struct FieldTraits<std::vector<T>> {
  static void Read(std::vector<T>& items, const Json& json, FieldReader& reader) {
    items.clear();
    ReadItems(json, reader, [&](const Json& itemJson) {
      T item{};
      const size_t reportedBefore = reader.GetProblems().Lines().size();
      reader.SetRecordWhole(true);
      FieldTraits<T>::Read(item, itemJson, reader);
      if (reader.KeepsItem(reportedBefore, kIsRecordField<T>)) {
        items.push_back(std::move(item));
      }
    });
  }
  static Json Write(const std::vector<T>& items) {
    Json json = Json::MakeArray();
    for (const T& item : items) {
      json.Push(WriteField(item));
    }
    return json;
  }
  static void Copy(std::vector<T>& items, const std::vector<T>& source, const RefMap& copies) {
    items.clear();
    for (const T& sourceItem : source) {
      T item{};
      CopyField(item, sourceItem, copies);
      items.push_back(std::move(item));
    }
  }
};

/// Calls `load` with the name that the JSON holds (not for null), and reports what it throws.
void ReadResourceField(const Json& json, FieldReader& reader,
                       const std::function<void(const std::string&)>& load);

/// A resource is read by name, and copies share it. One that has a static
/// `FromJson(const Json&, FieldReader&)` may also be written in place, as a JSON object.
template <class T>
requires std::is_base_of_v<Resource, T>
struct FieldTraits<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& resource, const Json& json, FieldReader& reader) {
    resource = nullptr;
    if constexpr (requires { T::FromJson(json, reader); }) {
      if (json.IsObject()) {
        resource = T::FromJson(json, reader);
        return;
      }
    }
    ReadResourceField(json, reader, [&](const std::string& name) { resource = T::Load(name); });
  }
};

template <class T>
requires(!std::is_base_of_v<Resource, T>) inline constexpr bool kIsRecordField<std::shared_ptr<T>> =
    kIsRecordField<T>;

/// A record that several holders share. A missing one is written with its default values.
template <class T>
requires(!std::is_base_of_v<Resource, T>) struct FieldTraits<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& record, const Json& json, FieldReader& reader) {
    record = std::make_shared<T>();
    FieldTraits<T>::Read(*record, json, reader);
  }
  static Json Write(const std::shared_ptr<T>& record) {
    return record ? WriteField(*record) : WriteField(T{});
  }
  static void Copy(std::shared_ptr<T>& record, const std::shared_ptr<T>& source, const RefMap& copies) {
    record = source ? std::make_shared<T>() : nullptr;
    if (source) {
      CopyField(*record, *source, copies);
    }
  }
};
