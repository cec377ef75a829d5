#pragma once

#include "engine/assets/asset.h"
#include "engine/core/ref.h"

namespace ZNTOOL {

/// Stands in for the activity's flags on the development host. Anywhere else they all read as false.
class JQDebug : public Asset {
 public:
  static Ref<JQDebug> Instance();

  void Describe(Fields& fields) override;

  bool AdZnState() const;
  bool IsPingce() const;
  bool IsMenu() const;

 private:
  bool _AdZnState = false;
  bool _IsPingce = false;
  bool _IsMenu = false;
};

class JQDebugManager {
 public:
  static Ref<JQDebug> ISADDEBUG() { return JQDebug::Instance(); }
};

}  // namespace ZNTOOL
