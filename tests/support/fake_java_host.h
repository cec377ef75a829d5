#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/java/java_host.h"

/// The Java side of every test that installs no other. It records the calls, and gives false, 0 or an empty
/// text unless it is told what to give. Its answers are sent by hand, with JavaAnswers::Post.
class FakeJavaHost : public JavaHost {
 public:
  /// The installed one; it is installed first if need be.
  static FakeJavaHost& Get();

  bool HasClass(const std::string& /*className*/) override { return true; }
  bool HasActivity() override { return hasActivity; }
  JavaResult CallStatic(const std::string& className, const JavaCall& call) override;
  JavaResult CallOnActivity(const JavaCall& call) override;
  JavaResult CallOnService(const std::string& /*service*/, const JavaCall& call) override {
    return CallOnActivity(call);
  }

  /// The calls of that method so far, written as openAd("banner").
  std::vector<std::string> CallsOf(const std::string& method) const;

  /// By method name.
  std::map<std::string, JavaResult> results;
  /// The methods that throw.
  std::set<std::string> failing;
  bool hasActivity = true;
  std::vector<JavaCall> calls;
};
