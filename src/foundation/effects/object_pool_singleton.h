#pragma once

#include "foundation/singletons/singleton_load.h"

/// The place for pools that the whole game shares. There are none yet, so it has nothing to take back.
class ObjectPoolSingleton : public SingletonLoad<ObjectPoolSingleton> {
 public:
  void Init() override {}
  void ForceReturnAllIngameObjects() {}
  void ForceReturnAllObjects() {}
};
