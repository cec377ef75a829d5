#pragma once

#include "engine/core/object.h"

/// A key for an object that, unlike a Ref, stays distinct after the object is destroyed.
inline uint64_t NumberOf(ObjectId id) {
  return uint64_t{id.generation} << 32 | id.slot;
}
