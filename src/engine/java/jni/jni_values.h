#pragma once

#include "engine/java/java_call.h"
#include "engine/java/jni/jni_scope.h"

/// The arguments as an Object[], numbers and booleans boxed.
jobject BoxArguments(const JniScope& java, const std::vector<JavaArgument>& arguments);

/// Reads what a call returned. Throws JavaError when it is not of the expected type.
JavaResult UnboxResult(const JniScope& java, jobject result, JavaResultType expected);

/// How well an argument suits a parameter of the given class: 2 exactly, 1 boxed or as a supertype, 0 not.
int ArgumentFit(const JniScope& java, const JavaArgument& argument, jobject parameterClass);
