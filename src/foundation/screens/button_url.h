#pragma once

#include <string>

#include "engine/platform/device.h"
#include "foundation/screens/button_base.h"

/// A button that opens one of the game's web pages.
class ButtonUrl : public ButtonBase {
 public:
  enum class UrlLinks { Terms, PrivacyPolicy };

  void Describe(Fields& fields) override { fields.Value("urlToOpen", urlToOpen); }
  void OnClick() override { Device::OpenWebLink(GetUrl()); }
  /// Neither page has an address yet.
  std::string GetUrl() const { return ""; }

  UrlLinks urlToOpen = UrlLinks::Terms;
};
