#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/field_types.h"

/// The authored fields of a component, asset or record, and the messages that it answers. The one
/// list, made by `Describe`, loads it, copies it, saves it, checks it and binds calls to it.
///
/// A field may be a bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Vec2Int, Quat,
/// Color, Rect, Curve, LayerMask, Json, an enum class, a Ref, a shared_ptr to a Resource, a record
/// (any struct with a `Describe`), a shared_ptr to a record, or a std::vector of any of these.
/// Specialise FieldTraits for anything else.
class Fields {
 public:
  struct Field {
    std::string_view name;
    void* address;
    const FieldType* type;
    /// The record cannot be told from others without it.
    bool isKey = false;
  };

  struct Handler {
    std::string_view name;
    std::function<void(Object&, const Json&)> call;
  };

  /// The list of anything that has a `Describe`.
  template <class T>
  static Fields Of(T& described) {
    Fields fields;
    described.Describe(fields);
    return fields;
  }

  /// `name` must outlive the list: pass a literal.
  template <class T>
  void Value(std::string_view name, T& value) {
    Add(name, &value, &kFieldType<T>, false);
  }

  /// A value that tells the record apart from others, such as an id: a salvaging read counts a record without
  /// it as one that cannot be read.
  template <class T>
  void Key(std::string_view name, T& value) {
    Add(name, &value, &kFieldType<T>, true);
  }

  /// A method that buttons, clip events and Java answers can call by name.
  template <class C>
  void Message(std::string_view name, void (C::*method)()) {
    AddHandler(name, [method](Object& target, const Json&) { (static_cast<C&>(target).*method)(); });
  }

  /// The argument is read as a field of its type is: a text, a number, an enum by name, and so on.
  template <class C, class Argument>
  void Message(std::string_view name, void (C::*method)(Argument)) {
    AddHandler(name, [method](Object& target, const Json& json) {
      std::remove_cvref_t<Argument> argument{};
      ReadArgument(&argument, kFieldType<decltype(argument)>, json);
      (static_cast<C&>(target).*method)(argument);
    });
  }

  /// Null unless there is a field of that name and type.
  template <class T>
  T* Find(std::string_view name) const {
    const Field* field = FindField(name);
    return field && field->type == &kFieldType<T> ? static_cast<T*>(field->address) : nullptr;
  }

  const Field* FindField(std::string_view name) const;
  const Handler* FindHandler(std::string_view name) const;

  /// Fills the fields that the JSON object names; the others keep their values. A salvaging reader leaves
  /// each field that cannot be read as it was.
  void Read(const Json& json, FieldReader& reader) const;
  /// A JSON object of all the fields, in order.
  Json Write() const;
  /// `source` is the list of another thing of the same type.
  void CopyFrom(const Fields& source, const RefMap& copies) const;

 private:
  void Add(std::string_view name, void* address, const FieldType* type, bool isKey);
  /// Whether the member could be read.
  static bool ReadMember(const Field& field, const Json& json, FieldReader& reader);
  void AddHandler(std::string_view name, std::function<void(Object&, const Json&)> call);
  static void ReadArgument(void* address, const FieldType& type, const Json& json);

  std::vector<Field> fields;
  std::vector<Handler> handlers;
};

template <class T>
concept Record = !std::is_base_of_v<Object, T> && requires(T & record, Fields& fields) {
  record.Describe(fields);
};

template <Record T>
inline constexpr bool kIsRecordField<T> = true;

template <Record T>
struct FieldTraits<T> {
  static void Read(T& record, const Json& json, FieldReader& reader) {
    Fields::Of(record).Read(json, reader);
  }
  // Describe is not const because the same list also fills the fields; these two only read them.
  static Json Write(const T& record) { return Fields::Of(const_cast<T&>(record)).Write(); }
  static void Copy(T& record, const T& source, const RefMap& copies) {
    Fields::Of(record).CopyFrom(Fields::Of(const_cast<T&>(source)), copies);
  }
};
