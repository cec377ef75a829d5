#include "engine/java/jni/jni_methods.h"

#include "engine/java/jni/jni_values.h"

namespace {

/// java.lang.reflect.Modifier.STATIC
constexpr jint staticModifier = 8;

std::string KeyOf(const JavaCall& call) {
  std::string key = call.method + "/";
  for (const JavaArgument& argument : call.arguments) {
    key += std::to_string(argument.index());
  }
  return key;
}

}  // namespace

JniMethods::JniMethods(JNIEnv* env, jclass type, jobject receiver)
    : env(env), type(env->NewGlobalRef(type)), receiver(env->NewGlobalRef(receiver)) {}

JniMethods::~JniMethods() {
  for (const auto& [key, method] : resolved) {
    env->DeleteGlobalRef(method);
  }
  env->DeleteGlobalRef(receiver);
  env->DeleteGlobalRef(type);
}

JavaResult JniMethods::Call(const JavaCall& call) {
  try {
    const JniScope java(env);
    const jobject result =
        java.Call(Resolve(java, call), "invoke", "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;",
                  receiver, BoxArguments(java, call.arguments));
    return UnboxResult(java, result, call.resultType);
  } catch (const JavaError& error) {
    // Without the arguments, which can hold tokens and identity numbers.
    throw JavaError("Java method " + call.method + ": " + error.what());
  }
}

jobject JniMethods::Resolve(const JniScope& java, const JavaCall& call) {
  const std::string key = KeyOf(call);
  auto found = resolved.find(key);
  if (found == resolved.end()) {
    found = resolved.emplace(key, env->NewGlobalRef(Search(java, call))).first;
  }
  if (found->second == nullptr) {
    throw JavaError("there is no public method of this name that takes these arguments");
  }
  return found->second;
}

jobject JniMethods::Search(const JniScope& java, const JavaCall& call) const {
  const jobject methods = java.Call(type, "getMethods", "()[Ljava/lang/reflect/Method;");
  jsize index = 0;
  jsize bestIndex = 0;
  int bestFit = -1;
  java.ForEach(methods, [&](jobject method) {
    const int fit = Fit(java, method, call);
    if (fit > bestFit) {
      bestFit = fit;
      bestIndex = index;
    }
    ++index;
  });
  if (bestFit < 0) {
    return nullptr;
  }
  return java.Checked(env->GetObjectArrayElement(static_cast<jobjectArray>(methods), bestIndex));
}

int JniMethods::Fit(const JniScope& java, jobject method, const JavaCall& call) const {
  if (java.FromJava(java.Call(method, "getName", "()Ljava/lang/String;")) != call.method ||
      java.CallInt(method, "getParameterCount") != static_cast<jint>(call.arguments.size()) ||
      (receiver == nullptr && (java.CallInt(method, "getModifiers") & staticModifier) == 0)) {
    return -1;
  }
  int total = 0;
  bool allFit = true;
  auto argument = call.arguments.begin();
  java.ForEach(java.Call(method, "getParameterTypes", "()[Ljava/lang/Class;"), [&](jobject parameter) {
    const int fit = ArgumentFit(java, *argument++, parameter);
    allFit = allFit && fit > 0;
    total += fit;
  });
  return allFit ? total : -1;
}
