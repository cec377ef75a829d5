/*
 * Gives each living object a slot in a shared table, stamped with a generation, so that an id
 * outliving its object can be recognised. Construction takes a slot, destruction raises its
 * generation and hands it back, and Find compares generations. Nothing locks the table, so these
 * calls must not overlap between threads.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/ref.h"

namespace {

struct Slot {
  Object* object = nullptr;
  // Starts at 1, because an id of generation 0 names nothing.
  uint32_t generation = 1;
};

struct SlotTable {
  std::vector<Slot> slots;
  std::vector<uint32_t> unused;
};

/// Never freed, because statics that hold objects or handles may be destroyed in any order.
constinit SlotTable* table = nullptr;

}  // namespace

Object::Object() {
  if (!table) {
    table = new SlotTable;
  }
  if (table->unused.empty()) {
    table->unused.push_back(static_cast<uint32_t>(table->slots.size()));
    table->slots.emplace_back();
  }
  const uint32_t slot = table->unused.back();
  table->unused.pop_back();
  table->slots[slot].object = this;
  id = {slot, table->slots[slot].generation};
}

Object::~Object() {
  // If slot 3 was at generation 1, it moves to 2, and ids holding {3, 1} stop matching even after
  // reuse.
  table->slots[id.slot] = {nullptr, id.generation + 1};
  table->unused.push_back(id.slot);
}

Object* Object::Find(ObjectId id) noexcept {
  // Tested before the table is touched, since there is none until the first object is made.
  if (id.generation == 0) {
    return nullptr;
  }
  const Slot& slot = table->slots[id.slot];
  return slot.generation == id.generation ? slot.object : nullptr;
}

const std::string& Object::TypeName() const {
  return NameOfType(typeid(*this));
}

const std::string& NameOfType(const std::type_info& type) {
  static auto& names = *new std::unordered_map<std::type_index, std::string>;
  // References into an unordered_map survive rehashing, so the returned name stays valid.
  std::string& name = names[type];
  if (name.empty()) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    name = readable ? readable : type.name();
    std::free(readable);
    constexpr std::string_view kUnnamedNamespace = "(anonymous namespace)::";
    if (name.starts_with(kUnnamedNamespace)) {
      name.erase(0, kUnnamedNamespace.size());
    }
  }
  return name;
}

void ThrowEmptyRef() {
  throw EngineFault("an empty Ref was used");
}
