#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"

using ObjectFactory = std::unique_ptr<Object> (*)();

template <class T>
std::unique_ptr<Object> MakeObject() {
  return std::make_unique<T>();
}

/// The components and assets that content can name, by the names of their classes.
class TypeRegistry {
 public:
  template <class T>
  static void Add() {
    Add(NameOfType<T>(), &MakeObject<T>);
  }

  /// Null for an unknown name.
  static ObjectFactory Find(const std::string& name);

 private:
  static void Add(const std::string& name, ObjectFactory factory);
};
