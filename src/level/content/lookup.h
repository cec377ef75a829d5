/*
 * Linear searches and name listings over vectors, written as templates so that a catalogue can use
 * them on its own record types through a member pointer. Nothing is indexed, so where names
 * repeat, the order of the list decides.
 */
#pragma once

// The searches that the catalogues share. Each gives the first match, or nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

// The pointer leads into `records` itself, so it holds only until that list is changed.
template <class Records, class Record, class Key, class Wanted>
auto* FindRecord(Records& records, Key Record::*key, const Wanted& wanted) {
  for (auto& record : records) {
    if (record.*key == wanted) {
      return &record;
    }
  }
  // A null pointer with the same constness as `&record`, so that both returns deduce one type.
  return decltype(records.data()){};
}

/// By the name of the object.
template <class T>
Ref<T> FindNamed(const std::vector<Ref<T>>& objects, std::string_view name) {
  for (const Ref<T>& object : objects) {
    if (object && object->Name() == name) {
      return object;
    }
  }
  return nullptr;
}

template <class T>
std::vector<std::string> NamesOf(const std::vector<Ref<T>>& objects) {
  std::vector<std::string> names;
  // Each entry must be set, since its name is read without the test that FindNamed makes.
  for (const Ref<T>& object : objects) {
    names.push_back(object->Name());
  }
  return names;
}

template <class Record>
std::vector<std::string> NamesOf(const std::vector<Record>& records, std::string Record::*name) {
  std::vector<std::string> names;
  for (const Record& record : records) {
    names.push_back(record.*name);
  }
  return names;
}
