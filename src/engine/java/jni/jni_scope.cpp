#include "engine/java/jni/jni_scope.h"

#include <algorithm>

namespace {

/// Enough for the longest argument list; loops open scopes of their own.
constexpr jint localReferences = 128;

void AppendUtf8(std::string& text, char32_t point) {
  const auto byte = [&text](char32_t value) { text.push_back(static_cast<char>(value)); };
  if (point < 0x80) {
    byte(point);
  } else if (point < 0x800) {
    byte(0xC0 | point >> 6);
    byte(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    byte(0xE0 | point >> 12);
    byte(0x80 | (point >> 6 & 0x3F));
    byte(0x80 | (point & 0x3F));
  } else {
    byte(0xF0 | point >> 18);
    byte(0x80 | (point >> 12 & 0x3F));
    byte(0x80 | (point >> 6 & 0x3F));
    byte(0x80 | (point & 0x3F));
  }
}

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

/// A surrogate without its other half becomes '?', as in Java's own UTF-8.
std::string Utf8Of(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
    } else {
      AppendUtf8(text, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? U'?' : unit);
    }
  }
  return text;
}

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
  // Read in place, as Java's own UTF-8 would make garbage for its heap with each text.
  const auto string = static_cast<jstring>(text);
  std::u16string units(static_cast<size_t>(env->GetStringLength(string)), u'\0');
  env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
  Check();
  return Utf8Of(units);
}
