#pragma once

#include "publisher/sdk/android_bridge.h"

/// What a method of the activity says, or the type's default when there is no activity or the call fails.
template <class Value = bool>
Value ReadActivityFlag(const char* method) {
  try {
    return Zn::Bridge().CallActivityFun<Value>(method);
  } catch (const JavaError&) {
    return Value();
  }
}
