#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/java/java_host.h"

/// How to start a Java virtual machine inside this process.
struct JvmSettings {
  /// Jars and folders, separated by colons. Must hold brewlets.engine.Messages.
  std::string classPath;
  /// The class whose default constructor makes the activity; empty for none.
  std::string activityClass;
  /// Further options of the virtual machine, such as "-Xcheck:jni".
  std::vector<std::string> options;
};

/// Starts a Java virtual machine, which a process can do once, and returns the JniHost that talks to it.
///
/// The machine's library is loaded only now, so the program runs where Java is not installed. It is looked
/// for under JAVA_HOME, and then where the build found it. Throws JavaError when that fails.
std::unique_ptr<JavaHost> StartJvm(const JvmSettings& settings);
