#pragma once

#include <optional>

#include "app/desktop/host_settings.h"
#include "engine/core/ref.h"
#include "engine/java/java_host.h"

class HostNotice;
class PlaceholderVideo;

/// Stands in for the Java side, and answers as a plain phone would, so that the whole game can be played.
/// It claims nothing that did not happen: a video is a card marked as a placeholder, payments and logins
/// fail, and nothing leaves the machine. Any other call does nothing and gives false, 0 or an empty text.
class DesktopHost : public JavaHost {
 public:
  explicit DesktopHost(HostSettings settings) : settings(std::move(settings)) {}

  bool HasClass(const std::string& /*className*/) override { return true; }
  bool HasActivity() override { return true; }
  JavaResult CallStatic(const std::string& className, const JavaCall& call) override;
  JavaResult CallOnActivity(const JavaCall& call) override;

 private:
  /// What the call gives back, if it is a question that this host knows.
  std::optional<JavaResult> Ask(const std::string& method, const std::string& subject) const;
  /// False if it is not an order that this host knows.
  bool Obey(const std::string& method, const std::string& subject);

  void OpenAd(const std::string& position);
  void OpenNotice(const std::string& templateName);
  void CloseFrontPage();

  HostSettings settings;
  Ref<PlaceholderVideo> video;
  Ref<HostNotice> notice;
};
