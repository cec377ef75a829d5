#pragma once

#include "engine/scene/component.h"

/// A page of the desktop host that only has something to say.
class HostNotice : public Component {
 public:
  void Describe(Fields& fields) override { fields.Message("Close", &HostNotice::Close); }

  void Close() { Destroy(Owner()); }
};
