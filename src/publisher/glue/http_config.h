#pragma once

#include "engine/scene/component.h"

/// Keeps the number "hthd" of the online configuration.
class HttpConfig : public Component {
 public:
  static Ref<HttpConfig> Instance() { return instance; }

  int Hthd() const { return _Hthd; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void OnConfig(bool result);

  static inline Ref<HttpConfig> instance;

  int _Hthd = 5;
};
