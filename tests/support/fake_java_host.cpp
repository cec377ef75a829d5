/*
 * Records Java calls and answers them from the results map, with all three kinds of call ending in
 * CallOnActivity.
 */
#include "support/fake_java_host.h"

FakeJavaHost& FakeJavaHost::Get() {
  // A host of another type is replaced.
  if (!dynamic_cast<FakeJavaHost*>(Current())) {
    Install(std::make_unique<FakeJavaHost>());
  }
  return static_cast<FakeJavaHost&>(*Current());
}

JavaResult FakeJavaHost::CallStatic(const std::string& /*className*/, const JavaCall& call) {
  return CallOnActivity(call);
}

JavaResult FakeJavaHost::CallOnActivity(const JavaCall& call) {
  // Recorded before the throw, so CallsOf counts failed calls too.
  calls.push_back(call);
  if (failing.contains(call.method)) {
    throw JavaError("Java method " + call.method + " failed");
  }
  return results[call.method];
}

std::vector<std::string> FakeJavaHost::CallsOf(const std::string& method) const {
  std::vector<std::string> texts;
  for (const JavaCall& call : calls) {
    if (call.method == method) {
      texts.push_back(call.ToString());
    }
  }
  return texts;
}
