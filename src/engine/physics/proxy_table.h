#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/object_number.h"

/// What a simulation holds for each of some components. It is filled afresh for each step: what is not kept
/// then belongs to a component that has gone or changed.
template <class Proxy>
class ProxyTable {
 public:
  /// Begins the refill.
  void Reopen() {
    leftover = std::exchange(kept, {});
    leftoverIndex = std::exchange(keptIndex, {});
  }

  /// Keeps the component's proxy if `stillFits` says so, and otherwise takes a new one from `make`.
  template <class Fits, class Make>
  Proxy& Keep(const Object& component, Fits stillFits, Make make) {
    const auto old = leftoverIndex.find(NumberOf(component.Id()));
    const bool reuse = old != leftoverIndex.end() && stillFits(*leftover[old->second]);
    keptIndex[NumberOf(component.Id())] = kept.size();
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
    const auto found = component ? keptIndex.find(NumberOf(component->Id())) : keptIndex.end();
    return found == keptIndex.end() ? nullptr : kept[found->second];
  }

 private:
  std::vector<std::shared_ptr<Proxy>> kept;
  std::unordered_map<uint64_t, size_t> keptIndex;
  std::vector<std::shared_ptr<Proxy>> leftover;
  std::unordered_map<uint64_t, size_t> leftoverIndex;
};
