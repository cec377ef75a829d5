#include "engine/java/jni/jni_host.h"

#include <thread>

#include "engine/core/log.h"
#include "engine/java/java_answers.h"
#include "engine/java/jni/jni_scope.h"

namespace {

/// What a thread of Java's that sends to a full queue waits before it goes on: it would only drop more, and
/// make garbage for Java's heap as fast as it can.
constexpr std::chrono::milliseconds kPauseWhenFull{1};

/// The game's own thread, which never waits for the queue.
JNIEnv* gameThread = nullptr;

/// Each UTF-16 unit of a Java text is at least one byte of its UTF-8, so a text's length tells, before it
/// is read, when it is surely too long.
size_t Units(JNIEnv* env, jstring text) {
  return text == nullptr ? 0 : static_cast<size_t>(env->GetStringLength(text));
}

void Take(JNIEnv* env, jstring object, jstring message, jstring text) {
  const size_t names = Units(env, object) + Units(env, message);
  const size_t units = names + Units(env, text);
  if (names > JavaAnswers::kMostMessageBytes) {
    JavaAnswers::Refuse({}, {}, units);
    return;
  }
  const JniScope java(env);
  std::string objectName = java.FromJava(object);
  std::string messageName = java.FromJava(message);
  if (units > JavaAnswers::kMostMessageBytes) {
    JavaAnswers::Refuse(std::move(objectName), std::move(messageName), units);
    return;
  }
  if (JavaAnswers::DropIfFull(objectName, messageName)) {
    if (env != gameThread) {
      std::this_thread::sleep_for(kPauseWhenFull);
    }
    return;
  }
  JavaAnswers::Post(std::move(objectName), std::move(messageName), java.FromJava(text));
}

/// The body of brewlets.engine.Messages.send. It runs on Java's threads, so no exception may leave it.
void JNICALL Send(JNIEnv* env, jclass, jstring object, jstring message, jstring text) {
  try {
    Take(env, object, message, text);
  } catch (const std::exception& error) {
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
  }
}

void BindSend(const JniScope& java) {
  char name[] = "send";
  char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
  const JNINativeMethod method = {name, signature, reinterpret_cast<void*>(&Send)};
  java.Env()->RegisterNatives(java.Class("brewlets.engine.Messages"), &method, 1);
  java.Check();
}

}  // namespace

JniHost::JniHost(JNIEnv* env, const std::string& activityClass) : env(env) {
  gameThread = env;
  const JniScope java(env);
  BindSend(java);
  if (!activityClass.empty()) {
    const jobject activity = java.New(activityClass, "()V");
    activityMethods.emplace(env, env->GetObjectClass(activity), activity);
  }
}

bool JniHost::HasClass(const std::string& className) {
  try {
    ClassNamed(className);
    return true;
  } catch (const JavaError& error) {
    // A class that is there but fails to load looks the same to the caller, so the reason is worth a line.
    LogInfo(error.what());
    return false;
  }
}

bool JniHost::HasActivity() {
  return activityMethods.has_value();
}

JavaResult JniHost::CallStatic(const std::string& className, const JavaCall& call) {
  return ClassNamed(className).Call(call);
}

JavaResult JniHost::CallOnActivity(const JavaCall& call) {
  if (!activityMethods) {
    throw JavaError("Java method " + call.method + ": there is no activity");
  }
  return activityMethods->Call(call);
}

JavaResult JniHost::CallOnService(const std::string& service, const JavaCall& call) {
  if (activityMethods && !services.contains(service)) {
    const JniScope java(env);
    const jobject object = java.Call(activityMethods->Receiver(), "getSystemService",
                                     "(Ljava/lang/String;)Ljava/lang/Object;", java.ToJava(service));
    if (object != nullptr) {
      services.try_emplace(service, env, env->GetObjectClass(object), object);
    }
  }
  const auto found = services.find(service);
  return found == services.end() ? JavaHost::CallOnService(service, call) : found->second.Call(call);
}

JniMethods& JniHost::ClassNamed(const std::string& name) {
  auto found = classes.find(name);
  if (found == classes.end()) {
    const JniScope java(env);
    found = classes.try_emplace(name, env, java.Class(name), nullptr).first;
  }
  return found->second;
}
