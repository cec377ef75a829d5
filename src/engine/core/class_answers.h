#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <typeinfo>

/// The answers to one yes-or-no question about classes, such as whether they derive from some class, for
/// questions that cost more to ask than to look up. Any thread may ask, and none takes a lock: a class's
/// answer is written once into a free slot and never changes. Beyond `kSlots` classes, the question is
/// asked again each time.
template <size_t kSlots>
class ClassAnswers {
  static_assert((kSlots & (kSlots - 1)) == 0, "the slots are taken by a share of the bits of a number");

 public:
  template <class Ask>
  bool Get(const std::type_info& type, Ask ask) {
    // Class records lie at even addresses, so the lowest bit is free to hold the answer.
    static_assert(alignof(std::type_info) > 1);
    const auto key = reinterpret_cast<uintptr_t>(&type);
    std::optional<bool> answer;
    size_t slot = Spread(key);
    for (size_t probe = 0; probe < kSlots; ++probe, slot = (slot + 1) % kSlots) {
      uintptr_t entry = slots[slot].load(std::memory_order_acquire);
      if (entry == 0) {
        if (!answer) {
          answer = ask();
        }
        if (slots[slot].compare_exchange_strong(entry, key | static_cast<uintptr_t>(*answer))) {
          return *answer;
        }
        // Another thread took the slot meanwhile, for this class or another.
      }
      if ((entry & ~uintptr_t{1}) == key) {
        return (entry & 1) != 0;
      }
    }
    return answer ? *answer : ask();
  }

 private:
  /// Nearby addresses, times a large odd number, differ in their top bits.
  static size_t Spread(uintptr_t key) {
    return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ULL) >> 32) % kSlots;
  }

  std::array<std::atomic<uintptr_t>, kSlots> slots{};
};
