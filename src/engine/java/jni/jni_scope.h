#pragma once

#include <jni.h>

#include <string>

#include "engine/java/java_call.h"

/// A stretch of work with JNI. The local references made in it are released when it ends, and each of its
/// operations turns a Java exception into a JavaError, leaving none pending.
class JniScope {
 public:
  explicit JniScope(JNIEnv* env);
  ~JniScope();
  JniScope(const JniScope&) = delete;
  JniScope& operator=(const JniScope&) = delete;

  JNIEnv* Env() const { return env; }

  /// Throws JavaError if Java has raised an exception.
  void Check() const;

  template <typename Value>
  Value Checked(Value value) const {
    Check();
    return value;
  }

  /// The class of this dotted name.
  jclass Class(std::string name) const;
  jmethodID Method(jobject object, const char* name, const char* signature) const;

  template <typename... Arguments>
  jobject New(const std::string& className, const char* signature, Arguments... arguments) const {
    const jclass type = Class(className);
    const jmethodID constructor = Checked(env->GetMethodID(type, "<init>", signature));
    return Checked(env->NewObject(type, constructor, arguments...));
  }

  /// Calls a method that returns an object.
  template <typename... Arguments>
  jobject Call(jobject object, const char* name, const char* signature, Arguments... arguments) const {
    return Checked(env->CallObjectMethod(object, Method(object, name, signature), arguments...));
  }

  /// Calls a method without arguments that returns an int.
  jint CallInt(jobject object, const char* name) const;

  /// Texts cross as UTF-8 that Java itself turns into UTF-16 and back. JNI's own "UTF" functions use a
  /// variant that mangles emoji and aborts on malformed bytes.
  jobject ToJava(const std::string& text) const;
  /// Null gives the empty text.
  std::string FromJava(jobject text) const;

  /// Calls `visit` with each element of an array of objects, in a scope of its own.
  template <typename Visit>
  void ForEach(jobject array, Visit visit) const {
    const auto elements = static_cast<jobjectArray>(array);
    const jsize count = env->GetArrayLength(elements);
    for (jsize index = 0; index < count; ++index) {
      const JniScope inner(env);
      visit(Checked(env->GetObjectArrayElement(elements, index)));
    }
  }

 private:
  std::string Describe(jobject exception) const;

  JNIEnv* env;
};
