// Takes the place of jni/ in a build without JNI.

#include "engine/java/jvm.h"

std::unique_ptr<JavaHost> StartJvm(const JvmSettings&) {
  throw JavaError("This build has no Java support. Install a JDK and configure with -DBREWLETS_JNI=ON.");
}
