#include "engine/java/jni/jni_scope.h"

#include <algorithm>

namespace {

/// Enough for the longest argument list; loops open scopes of their own.
constexpr jint localReferences = 128;

}  // namespace

JniScope::JniScope(JNIEnv* env) : env(env) {
  if (env->PushLocalFrame(localReferences) != JNI_OK) {
    env->ExceptionClear();
    throw JavaError("Java is out of memory");
  }
}

JniScope::~JniScope() {
  env->PopLocalFrame(nullptr);
}

void JniScope::Check() const {
  if (!env->ExceptionCheck()) {
    return;
  }
  const jobject exception = env->ExceptionOccurred();
  env->ExceptionClear();
  throw JavaError(Describe(exception));
}

std::string JniScope::Describe(jobject exception) const {
  // Describing can itself fail, as when memory has run out, and must not then describe that failure.
  thread_local bool describing = false;
  std::string description = "an exception in Java";
  if (describing) {
    return description;
  }
  describing = true;
  try {
    if (env->IsInstanceOf(exception, Class("java.lang.reflect.InvocationTargetException"))) {
      exception = Call(exception, "getCause", "()Ljava/lang/Throwable;");
    }
    description = FromJava(Call(exception, "toString", "()Ljava/lang/String;"));
  } catch (const JavaError&) {
    description += " that cannot be described";
  }
  describing = false;
  return description;
}

jclass JniScope::Class(std::string name) const {
  std::ranges::replace(name, '.', '/');
  return Checked(env->FindClass(name.c_str()));
}

jmethodID JniScope::Method(jobject object, const char* name, const char* signature) const {
  const JniScope inner(env);
  return Checked(env->GetMethodID(env->GetObjectClass(object), name, signature));
}

jint JniScope::CallInt(jobject object, const char* name) const {
  return Checked(env->CallIntMethod(object, Method(object, name, "()I")));
}

jobject JniScope::ToJava(const std::string& text) const {
  const auto size = static_cast<jsize>(text.size());
  const jbyteArray bytes = Checked(env->NewByteArray(size));
  env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
  Check();
  return New("java.lang.String", "([BLjava/lang/String;)V", bytes, Checked(env->NewStringUTF("UTF-8")));
}

std::string JniScope::FromJava(jobject text) const {
  if (text == nullptr) {
    return {};
  }
  const JniScope inner(env);
  const auto bytes = static_cast<jbyteArray>(
      Call(text, "getBytes", "(Ljava/lang/String;)[B", Checked(env->NewStringUTF("UTF-8"))));
  std::string result(env->GetArrayLength(bytes), '\0');
  env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                          reinterpret_cast<jbyte*>(result.data()));
  Check();
  return result;
}
