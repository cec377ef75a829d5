#include "engine/java/jvm.h"

#include <dlfcn.h>

#include <cstdlib>

#include "engine/java/jni/jni_host.h"

namespace {

void* LoadJvmLibrary() {
  std::vector<std::string> paths;
  if (const char* home = std::getenv("JAVA_HOME")) {
    paths.push_back(std::string(home) + "/lib/server/libjvm.so");
  }
  paths.emplace_back(BREWLETS_JVM_LIBRARY);
  for (const std::string& path : paths) {
    if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL)) {
      return library;
    }
  }
  throw JavaError("No Java virtual machine was found. Set JAVA_HOME to the folder of one.");
}

JNIEnv* CreateJvm(const JvmSettings& settings) {
  const auto create =
      reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(LoadJvmLibrary(), "JNI_CreateJavaVM"));
  // -Xrs leaves Ctrl+C and SIGTERM to the game, which saves before it ends.
  std::vector<std::string> texts = {"-Djava.class.path=" + settings.classPath, "-Xrs"};
  texts.insert(texts.end(), settings.options.begin(), settings.options.end());
  std::vector<JavaVMOption> options;
  for (std::string& text : texts) {
    options.push_back({text.data(), nullptr});
  }
  JavaVMInitArgs arguments = {JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
  JavaVM* machine = nullptr;
  void* env = nullptr;
  if (create == nullptr || create(&machine, &env, &arguments) != JNI_OK) {
    throw JavaError("The Java virtual machine did not start.");
  }
  return static_cast<JNIEnv*>(env);
}

}  // namespace

std::unique_ptr<JavaHost> StartJvm(const JvmSettings& settings) {
  return std::make_unique<JniHost>(CreateJvm(settings), settings.activityClass);
}
