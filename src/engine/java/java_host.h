#pragma once

#include <memory>
#include <string>

#include "engine/java/java_call.h"

/// The one door to the Java side of the application. Calls go out through it on the main thread, and
/// throw JavaError when they fail. What Java sends back comes through JavaAnswers.
class JavaHost {
 public:
  virtual ~JavaHost() = default;

  /// The host of this process, or null before one is installed.
  static JavaHost* Current();
  static void Install(std::unique_ptr<JavaHost> host);

  /// Whether Java has a class of this dotted name.
  virtual bool HasClass(const std::string& className) = 0;
  /// Whether there is an activity: the Java object that stands for the running application.
  virtual bool HasActivity() = 0;

  virtual JavaResult CallStatic(const std::string& className, const JavaCall& call) = 0;
  virtual JavaResult CallOnActivity(const JavaCall& call) = 0;
  /// Calls the object that the activity's getSystemService gives for that name. By default there is none.
  virtual JavaResult CallOnService(const std::string& service, const JavaCall& call);
};
