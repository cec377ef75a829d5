#pragma once

#include <optional>
#include <string>

#include "engine/platform/crypto.h"
#include "publisher/pay/tool_base.h"
#include "publisher/sdk/mono_singleton.h"

namespace Zn {

/// The SDK's small services: toasts, vibration and exit, HTTP requests, and the helpers that sign them.
class ToolManager : public Extend::MonoSingleton<ToolManager, ToolBase> {
 public:
  void init() override;

  void ShockPhone() { mInterface->ShockPhone(); }
  void ShockPhoneTime(int64_t millseconds) { mInterface->ShockPhoneTime(millseconds); }
  void ApplicationExit() { mInterface->ApplicationExit(); }
  void SetKeyEnable() { mInterface->SetKeyEnable(); }
  void ShowToast(const std::string& str) { mInterface->ShowToast(str); }

  /// A POST with no time-out. Exactly one of the actions is called: `onSuccess` for status 200 with a body.
  void HttpRequest(const std::string& url, const std::string& requestParams, TextAction onSuccess,
                   TextAction onError);
  void HttpStreamRequest(const std::string& url, const std::string& value, const std::string& tag,
                         TextAction onSuccess, TextAction onError);
  /// The routines of those two, not started. Nothing where the platform has none.
  std::optional<Routine> Request(const std::string& url, const std::string& requestParams,
                                 TextAction onSuccess, TextAction onError);
  std::optional<Routine> StreamRequest(const std::string& url, const std::string& requestParams,
                                       const std::string& tag, TextAction onSuccess, TextAction onError);

  std::string HexUnicodeToStr(const std::string& json) { return mInterface->HexUnicodeToStr(json); }
  static std::string Md5(const std::string& str) { return Md5Hex(str); }
  /// The MD5 of "key=value&" for each entry that has a value, in order of key, and then "key=" + `appKey`.
  static std::string GenSign(const std::string& appKey, const TextMap& dic);
  static std::string DictionaryToJson(const TextMap& dict);
  static std::string Base64Encode(const std::string& plainText) { return EncodeBase64(plainText); }
  /// Whether the text is a JSON object.
  static bool IsJson(const std::string& jsonString);
  /// Each entry as key, bar, value and backslash.
  static std::string DicToString(const TextMap& dic);
  /// Throws when a key is repeated.
  static TextMap StringToDic(const std::string& str);
  /// Letters and digits.
  static std::string GetRandomString(int length);
  static Bytes AesEncrypt(const Bytes& data, const Bytes& key, const Bytes& iv) {
    return EncryptAesCbc(data, key, iv);
  }
  static Bytes AesDecrypt(const Bytes& data, const Bytes& key, const Bytes& iv) {
    return DecryptAesCbc(data, key, iv);
  }

 private:
  void StartIfAny(std::optional<Routine> routine);
};

}  // namespace Zn
