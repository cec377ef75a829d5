#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "foundation/singletons/singleton_asset.h"

/// The named easing curves, so that every motion of one kind shares one shape.
class CurveManager : public SingletonAsset<CurveManager> {
 public:
  struct CurveData {
    std::string name;
    Curve curve;

    void Describe(Fields& fields);
  };

  void Describe(Fields& fields) override;
  void Check(Problems& problems) override;
  void Init() override {}

  /// Ignores case. The first curve stands in for an unknown name. Curves live as long as the process.
  static const Curve& GetCurve(std::string_view curveName);
  static std::vector<std::string> GetCurveNames();

  std::vector<CurveData> curves;
};
