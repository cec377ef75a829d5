#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/object_number.h"

/// What a simulation holds for each of some components. It is filled afresh for each step: what is not kept
/// then belongs to a component that has gone or changed.
///
/// Its indices are sorted lists rather than hash maps, since it is refilled for every step and a map would
/// allocate for every entry each time.
template <class Proxy>
class ProxyTable {
 public:
  /// Begins the refill.
  void Reopen() {
    leftover = std::exchange(kept, {});
    leftoverIndex = std::exchange(keptIndex, {});
    std::ranges::sort(leftoverIndex);
    kept.reserve(leftover.size());
    keptIndex.reserve(leftover.size());
  }

  /// Keeps the component's proxy if `stillFits` says so, and otherwise takes a new one from `make`.
  template <class Fits, class Make>
  Proxy& Keep(const Object& component, Fits stillFits, Make make) {
    const uint64_t number = NumberOf(component.Id());
    const auto old = Lookup(leftoverIndex, number);
    const bool reuse = old != leftoverIndex.end() && stillFits(*leftover[old->second]);
    keptIndex.emplace_back(number, kept.size());
    keptSorted = false;
    kept.push_back(reuse ? std::move(leftover[old->second]) : make());
    return *kept.back();
  }

  /// Ends the refill, and hands over those that were not kept.
  std::vector<std::shared_ptr<Proxy>> TakeLeftovers() {
    std::erase(leftover, nullptr);
    leftoverIndex.clear();
    return std::exchange(leftover, {});
  }

  /// In the order in which they were kept.
  const std::vector<std::shared_ptr<Proxy>>& All() const { return kept; }

  std::shared_ptr<Proxy> Find(const Object* component) const {
    if (!component) {
      return nullptr;
    }
    if (!keptSorted) {
      std::ranges::sort(keptIndex);
      keptSorted = true;
    }
    const auto found = Lookup(keptIndex, NumberOf(component->Id()));
    return found == keptIndex.end() ? nullptr : kept[found->second];
  }

 private:
  /// By component number, and for each the place of its proxy.
  using Index = std::vector<std::pair<uint64_t, size_t>>;

  static Index::const_iterator Lookup(const Index& index, uint64_t number) {
    const auto found = std::ranges::lower_bound(index, number, {}, &Index::value_type::first);
    return found != index.end() && found->first == number ? found : index.end();
  }

  std::vector<std::shared_ptr<Proxy>> kept;
  /// Sorted when first searched.
  mutable Index keptIndex;
  mutable bool keptSorted = true;
  std::vector<std::shared_ptr<Proxy>> leftover;
  Index leftoverIndex;
};
