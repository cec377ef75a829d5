/*
 * Finds curves by name in the singleton's list, and reports those that the game needs but the
 * content lacks.
 */
#include "level/content/curve_manager.h"

#include "engine/core/text.h"
#include "level/content/lookup.h"

void CurveManager::CurveData::Describe(Fields& fields) {
  fields.Value("name", name);
  fields.Value("curve", curve);
}

void CurveManager::Describe(Fields& fields) {
  fields.Value("curves", curves);
}

void CurveManager::Check(Problems& problems) {
  for (const char* wanted : {"EaseIn", "EaseInOut", "EaseOut", "MortarPestle"}) {
    if (!FindRecord(curves, &CurveData::name, wanted)) {
      problems.Report(Format("the game asks for a curve \"{0}\"", wanted));
    }
  }
}

const Curve& CurveManager::GetCurve(std::string_view curveName) {
  const std::vector<CurveData>& all = Instance()->curves;
  // The earliest entry wins when two names differ only in case. The returned reference points into
  // the singleton's list, and an empty list makes at(0) below throw.
  for (const CurveData& data : all) {
    if (EqualsIgnoreCase(data.name, curveName)) {
      return data.curve;
    }
  }
  return all.at(0).curve;
}

std::vector<std::string> CurveManager::GetCurveNames() {
  return NamesOf(Instance()->curves, &CurveData::name);
}
