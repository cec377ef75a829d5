/*
 * Holds an update answer as text and decides from the flag whether it amounts to an offer. While
 * the flag means None, GetVersion and GetDownurl give empty text whatever was received, and
 * CanUpdate, which is built on them, is false.
 */
#pragma once

#include <string>

#include "publisher/sdk/answer_text.h"

namespace Zn {

/// An update of the application that the Java side offers.
struct UpdateInfo {
  enum class UpdateFlags { None, Force, Optional };

  void Describe(Fields& fields) {
    fields.Value("server", server);
    fields.Value("progressType", progressType);
    fields.Value("flag", flag);
    fields.Value("downurl", downurl);
    fields.Value("domain", domain);
    fields.Value("resultCode", resultCode);
    fields.Value("notifyIcon", notifyIcon);
    fields.Value("version", version);
    fields.Value("tips", tips);
  }

  // "1" gives Force and "2" gives Optional; other text, an empty flag included, gives None.
  UpdateFlags UpdateFlag() const {
    if (flag == "2") {
      return UpdateFlags::Optional;
    }
    return flag == "1" ? UpdateFlags::Force : UpdateFlags::None;
  }

  // With flag "0" this is false even if both fields are filled; with "1" and a version but a blank
  // downurl it is false too.
  bool CanUpdate() const { return !IsBlank(GetVersion()) && !IsBlank(GetDownurl()); }
  // Returned by value, unlike the plain getters, since the None case makes a temporary that a
  // reference would outlive.
  std::string GetDownurl() const { return UpdateFlag() == UpdateFlags::None ? LooseText() : downurl; }
  std::string GetVersion() const { return UpdateFlag() == UpdateFlags::None ? LooseText() : version; }
  const std::string& GetServer() const { return server; }
  const std::string& GetProgressType() const { return progressType; }
  const std::string& GetDomain() const { return domain; }
  const std::string& GetResultCode() const { return resultCode; }
  const std::string& GetNotifyIcon() const { return notifyIcon; }
  const std::string& GetTips() const { return tips; }
  std::string ToString() const { return ToJsonText(*this); }

  LooseText server;
  LooseText progressType;
  LooseText flag;
  LooseText downurl;
  LooseText domain;
  LooseText resultCode;
  LooseText notifyIcon;
  LooseText version;
  LooseText tips;
};

}  // namespace Zn
