/*
 * Loads the asset "JQDebug" and lets its flags through only on the development host, so a flag
 * left on in the asset changes nothing elsewhere. Instance asks Content on each call and keeps no
 * reference itself.
 */
#include "publisher/glue/jq_debug.h"

#include "engine/assets/content.h"
#include "publisher/sdk/development_host.h"

namespace ZNTOOL {

Ref<JQDebug> JQDebug::Instance() {
  return Content::LoadAsset<JQDebug>("JQDebug");
}

void JQDebug::Describe(Fields& fields) {
  fields.Value("_AdZnState", _AdZnState);
  fields.Value("_IsPingce", _IsPingce);
  fields.Value("_IsMenu", _IsMenu);
}

bool JQDebug::AdZnState() const {
  return Zn::DevelopmentHost::IsOn() && _AdZnState;
}

bool JQDebug::IsPingce() const {
  return Zn::DevelopmentHost::IsOn() && _IsPingce;
}

bool JQDebug::IsMenu() const {
  return Zn::DevelopmentHost::IsOn() && _IsMenu;
}

}  // namespace ZNTOOL
