#include "engine/java/jni/jni_values.h"

#include <array>

namespace {

/// The Java types of one of JavaArgument's alternatives.
struct ArgumentType {
  const char* exact;
  const char* boxed;
  const char* constructor;
};

constexpr std::array<ArgumentType, std::variant_size_v<JavaArgument>> argumentTypes = {{
    {"boolean", "java.lang.Boolean", "(Z)V"},
    {"int", "java.lang.Integer", "(I)V"},
    {"long", "java.lang.Long", "(J)V"},
    {"float", "java.lang.Float", "(F)V"},
    {"double", "java.lang.Double", "(D)V"},
    {"java.lang.String", "java.lang.String", nullptr},
    {"java.util.HashMap", "java.util.HashMap", "()V"},
    {"[J", "[J", nullptr},
}};

/// The class of each JavaResultType.
constexpr std::array<const char*, std::variant_size_v<JavaResult>> resultClasses = {
    nullptr, "java.lang.Boolean", "java.lang.Integer", "java.lang.String", "[I", "[Ljava.lang.String;"};

struct Boxer {
  template <typename Number>
  jobject operator()(Number number) const {
    return java.New(type.boxed, type.constructor, number);
  }

  jobject operator()(const std::string& text) const { return java.ToJava(text); }

  jobject operator()(const std::vector<int64_t>& numbers) const {
    const auto count = static_cast<jsize>(numbers.size());
    const jlongArray array = java.Checked(java.Env()->NewLongArray(count));
    java.Env()->SetLongArrayRegion(array, 0, count, numbers.data());
    return array;
  }

  jobject operator()(const JavaMap& entries) const {
    if (!entries) {
      return nullptr;
    }
    const jobject map = java.New(type.boxed, type.constructor);
    for (const auto& [key, value] : *entries) {
      const JniScope inner(java.Env());
      inner.Call(map, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;", inner.ToJava(key),
                 inner.ToJava(value));
    }
    return map;
  }

  const JniScope& java;
  const ArgumentType& type;
};

std::vector<int32_t> ReadIntegers(const JniScope& java, jobject result) {
  const auto array = static_cast<jintArray>(result);
  std::vector<int32_t> numbers(java.Env()->GetArrayLength(array));
  java.Env()->GetIntArrayRegion(array, 0, static_cast<jsize>(numbers.size()), numbers.data());
  java.Check();
  return numbers;
}

std::vector<std::string> ReadTexts(const JniScope& java, jobject result) {
  std::vector<std::string> texts;
  java.ForEach(result, [&](jobject text) { texts.push_back(java.FromJava(text)); });
  return texts;
}

}  // namespace

jobject BoxArguments(const JniScope& java, const std::vector<JavaArgument>& arguments) {
  JNIEnv* env = java.Env();
  const auto count = static_cast<jsize>(arguments.size());
  const jobjectArray array =
      java.Checked(env->NewObjectArray(count, java.Class("java.lang.Object"), nullptr));
  for (jsize index = 0; index < count; ++index) {
    const JniScope inner(env);
    const JavaArgument& argument = arguments[index];
    env->SetObjectArrayElement(array, index,
                               std::visit(Boxer{inner, argumentTypes[argument.index()]}, argument));
    inner.Check();
  }
  return array;
}

JavaResult UnboxResult(const JniScope& java, jobject result, JavaResultType expected) {
  const bool mayBeNull = expected != JavaResultType::Bool && expected != JavaResultType::Int;
  if (expected == JavaResultType::Void || (result == nullptr && mayBeNull)) {
    return {};
  }
  const char* className = resultClasses[static_cast<size_t>(expected)];
  if (result == nullptr || !java.Env()->IsInstanceOf(result, java.Class(className))) {
    throw JavaError(std::string("the result is not a ") + className);
  }
  switch (expected) {
    case JavaResultType::Bool:
      return java.Checked(
                 java.Env()->CallBooleanMethod(result, java.Method(result, "booleanValue", "()Z"))) != 0;
    case JavaResultType::Int:
      return java.CallInt(result, "intValue");
    case JavaResultType::IntArray:
      return ReadIntegers(java, result);
    case JavaResultType::TextArray:
      return ReadTexts(java, result);
    default:
      return java.FromJava(result);
  }
}

int ArgumentFit(const JniScope& java, const JavaArgument& argument, jobject parameterClass) {
  const ArgumentType& type = argumentTypes[argument.index()];
  if (java.FromJava(java.Call(parameterClass, "getName", "()Ljava/lang/String;")) == type.exact) {
    return 2;
  }
  return java.Env()->IsAssignableFrom(java.Class(type.boxed), static_cast<jclass>(parameterClass)) ? 1 : 0;
}
