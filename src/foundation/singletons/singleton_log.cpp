/*
 * Words the log lines of the singleton kinds: a note passes only in a development build, while a
 * duplicate is reported without that check.
 */
#include "foundation/singletons/singleton_log.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"

bool SingletonLog::Verbose() {
  return Application::IsDevelopmentBuild();
}

void SingletonLog::Note(const std::string& text) {
  if (Verbose()) {
    LogInfo(text);
  }
}

void SingletonLog::ReportDuplicate(const std::string& typeName) {
  const std::string errorMessage = "More than 1 singleton exists: ";
  LogError(errorMessage + typeName);
}

std::string ClassnameWithoutNamespace(const std::string& typeName) {
  // The last colon ends the namespace, so "A::B" gives "B"; a name with no colon comes back whole.
  const size_t separator = typeName.rfind(':');
  return separator == std::string::npos ? typeName : typeName.substr(separator + 1);
}
