#include "publisher/core/core_android.h"

namespace Zn {

void CoreAndroid::OpenFeedback(const std::string& loginId, const std::string& title) {
  if (title.empty()) {
    Bridge().CallFun("openFeedback", loginId);
  } else {
    Bridge().CallFun("openFeedback", loginId, title);
  }
}

void CoreAndroid::setGameSystemUrl(const std::string& url, const std::string& version) {
  const std::string folder = url.ends_with('/') ? url : url + "/";
  // The versions are compared as texts, so "10" is an old one.
  if (version > "2") {
    Bridge().CallFun("setGameSystemUrl", folder, version);
  } else {
    Bridge().CallFun("setGameSystemUrl", folder);
  }
}

}  // namespace Zn
