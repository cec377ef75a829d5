#pragma once

#include <jni.h>

#include <map>
#include <optional>
#include <string>

#include "engine/java/java_host.h"
#include "engine/java/jni/jni_methods.h"

/// The JavaHost that talks to a real Java virtual machine. Java answers through the native method
/// brewlets.engine.Messages.send.
class JniHost : public JavaHost {
 public:
  /// `env` belongs to the game's thread. The activity is made with its default constructor, once Java can
  /// answer, as it may do at once; with an empty class name there is none.
  JniHost(JNIEnv* env, const std::string& activityClass);

  bool HasClass(const std::string& className) override;
  bool HasActivity() override;
  JavaResult CallStatic(const std::string& className, const JavaCall& call) override;
  JavaResult CallOnActivity(const JavaCall& call) override;
  JavaResult CallOnService(const std::string& service, const JavaCall& call) override;

 private:
  JniMethods& ClassNamed(const std::string& name);

  JNIEnv* env;
  std::map<std::string, JniMethods> classes;
  std::map<std::string, JniMethods> services;
  std::optional<JniMethods> activityMethods;
};
