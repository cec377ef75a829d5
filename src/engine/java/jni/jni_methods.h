#pragma once

#include <map>
#include <string>

#include "engine/java/java_call.h"
#include "engine/java/jni/jni_scope.h"

/// The public methods of one Java class or object, each looked up once by name and argument types.
class JniMethods {
 public:
  /// With a null `receiver` only the static methods of `type` count.
  JniMethods(JNIEnv* env, jclass type, jobject receiver);
  ~JniMethods();
  JniMethods(const JniMethods&) = delete;
  JniMethods& operator=(const JniMethods&) = delete;

  JavaResult Call(const JavaCall& call);
  jobject Receiver() const { return receiver; }

 private:
  /// The java.lang.reflect.Method for the call.
  jobject Resolve(const JniScope& java, const JavaCall& call);
  jobject Search(const JniScope& java, const JavaCall& call) const;
  /// How well the method suits the call; negative when it does not.
  int Fit(const JniScope& java, jobject method, const JavaCall& call) const;

  JNIEnv* env;
  jobject type;
  jobject receiver;
  /// By name and argument types. Null records that there is no such method.
  std::map<std::string, jobject> resolved;
};
