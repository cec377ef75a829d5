#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/java/java_call.h"
#include "publisher/sdk/singleton.h"

namespace Zn {

/// The SDK's way to Java. A call names a method, the type of its result and its arguments:
/// `CallFun<bool>("isAdReady", name)`. A null result reads as empty; a call that fails throws JavaError.
class AndroidBridge : public Extend::Singleton<AndroidBridge> {
 public:
  /// Looks for the bridge class. Throws JavaError when there is no activity.
  void OnSingletonInit() override;

  /// Calls a static method of the bridge class, or the activity's method when there is no such class.
  template <class Result = void, class... Arguments>
  Result CallFun(const char* method, const Arguments&... arguments) {
    return As<Result>(Call(Describe<Result>(method, arguments...)));
  }

  /// Calls a method of the activity. Without one it gives the result type's default.
  template <class Result = void, class... Arguments>
  Result CallActivityFun(const char* method, const Arguments&... arguments) {
    return As<Result>(CallOnActivity(Describe<Result>(method, arguments...)));
  }

 private:
  template <class Result, class... Arguments>
  static JavaCall Describe(const char* method, const Arguments&... arguments) {
    JavaCall call{method, {ToArgument(arguments)...}};
    if constexpr (!std::is_void_v<Result>) {
      call.resultType = static_cast<JavaResultType>(JavaResult(Result()).index());
    }
    return call;
  }

  template <class Value>
  static JavaArgument ToArgument(const Value& value) {
    if constexpr (std::is_enum_v<Value>) {
      return static_cast<int32_t>(value);
    } else {
      return value;
    }
  }

  template <class Result>
  static Result As([[maybe_unused]] JavaResult result) {
    if constexpr (!std::is_void_v<Result>) {
      Result* value = std::get_if<Result>(&result);
      return value ? std::move(*value) : Result();
    }
  }

  JavaResult Call(const JavaCall& call) const;
  static JavaResult CallOnActivity(const JavaCall& call);

  /// The name of the class that was found; empty for none.
  std::string androidBridgeClass;
};

/// Logs the first failure of each method, so that a call made every frame does not flood the log.
void ReportJavaFailure(const std::string& method, const JavaError& error);

/// How the facades' Android implementations reach Java. A call that fails, whether Java lacks the method,
/// throws, or gives a result of another type, costs only that call: it reads as the result type's default
/// (false, 0, "", nothing), as a call without an activity does, and play goes on. Only making the bridge
/// without an activity throws. A facade that must undo its own steps when a call fails calls the bridge.
class FacadeBridge {
 public:
  explicit FacadeBridge(AndroidBridge& bridge) : bridge(bridge) {}

  template <class Result = void, class... Arguments>
  Result CallFun(const char* method, const Arguments&... arguments) const {
    return Guarded<Result>(method, [&] { return bridge.CallFun<Result>(method, arguments...); });
  }

  template <class Result = void, class... Arguments>
  Result CallActivityFun(const char* method, const Arguments&... arguments) const {
    return Guarded<Result>(method, [&] { return bridge.CallActivityFun<Result>(method, arguments...); });
  }

 private:
  template <class Result, class Call>
  static Result Guarded(const char* method, const Call& call) {
    try {
      return call();
    } catch (const JavaError& error) {
      ReportJavaFailure(method, error);
      return Result();
    }
  }

  AndroidBridge& bridge;
};

/// Throws JavaError when there is no activity.
inline FacadeBridge Bridge() {
  return FacadeBridge(AndroidBridge::Instance());
}

}  // namespace Zn
