/*
 * Starts HTTP routines and supplies the text helpers for signing and for packing maps into
 * strings. Platform work goes through mInterface, which init sets to ToolAndroid; signing, packing
 * and random strings are done here without it. The two request methods that return a routine leave
 * it to the caller to start, while HttpRequest and HttpStreamRequest start it themselves.
 */
#include "publisher/pay/tool_manager.h"

#include <algorithm>
#include <map>

#include "engine/core/text.h"
#include "publisher/pay/tool_android.h"
#include "publisher/sdk/flat_json.h"

namespace Zn {

void ToolManager::init() {
  UseInterface<ToolAndroid>();
}

void ToolManager::HttpRequest(const std::string& url, const std::string& requestParams, TextAction onSuccess,
                              TextAction onError) {
  StartIfAny(Request(url, requestParams, std::move(onSuccess), std::move(onError)));
}

void ToolManager::HttpStreamRequest(const std::string& url, const std::string& value, const std::string& tag,
                                    TextAction onSuccess, TextAction onError) {
  StartIfAny(StreamRequest(url, value, tag, std::move(onSuccess), std::move(onError)));
}

std::optional<Routine> ToolManager::Request(const std::string& url, const std::string& requestParams,
                                            TextAction onSuccess, TextAction onError) {
  return mInterface->Request(url, requestParams, std::move(onSuccess), std::move(onError));
}

std::optional<Routine> ToolManager::StreamRequest(const std::string& url, const std::string& requestParams,
                                                  const std::string& tag, TextAction onSuccess,
                                                  TextAction onError) {
  return mInterface->StreamRequest(url, requestParams, tag, std::move(onSuccess), std::move(onError));
}

// Without a routine nothing is started, and neither onSuccess nor onError is called.
void ToolManager::StartIfAny(std::optional<Routine> routine) {
  if (routine) {
    StartRoutine(std::move(*routine));
  }
}

std::string ToolManager::GenSign(const std::string& appKey, const TextMap& dic) {
  // The copy into std::map puts keys in byte order, capitals before small letters, so the
  // signature does not depend on the order of dic.
  const std::map<std::string, std::string> sorted(dic.begin(), dic.end());
  std::string text;
  for (const auto& [key, value] : sorted) {
    if (!value.empty()) {
      text += key + "=" + value + "&";
    }
  }
  // For b=2, a=1, an empty c and the appKey K, the text hashed is "a=1&b=2&key=K".
  return Md5(text + "key=" + appKey);
}

std::string ToolManager::DictionaryToJson(const TextMap& dict) {
  return ToFlatJson(dict);
}

bool ToolManager::IsJson(const std::string& jsonString) {
  // Text that parses but is not an object, such as "[1]", gives false.
  return Json::Parse(jsonString).value_or(Json()).IsObject();
}

std::string ToolManager::DicToString(const TextMap& dic) {
  std::string text;
  for (const auto& [key, value] : dic) {
    // Nothing is escaped, so keys and values must contain neither a bar nor a backslash if
    // StringToDic is to read them back. The entries a=1 and b=2 become "a|1\b|2\", in the map's
    // own order.
    text += key + "|" + value + "\\";
  }
  return text;
}

TextMap ToolManager::StringToDic(const std::string& str) {
  TextMap dic;
  for (const std::string& piece : Split(str, '\\')) {
    const std::vector<std::string> parts = Split(piece, '|');
    // Skips the empty piece that the closing backslash can leave, and also a piece with no bar or
    // more than one: "a|1|2" is passed over without an error.
    if (parts.size() != 2) {
      continue;
    }
    if (dic.Find(parts[0])) {
      throw std::invalid_argument("StringToDic: the key " + parts[0] + " is repeated");
    }
    dic.Set(parts[0], parts[1]);
  }
  return dic;
}

// From the system's random source rather than a generator seeded from the clock, which gives two
// requests made in the same instant the same nonce.
std::string ToolManager::GetRandomString(int length) {
  // A negative length counts as 0. The alphabet has 62 characters.
  return MakeNonce(std::max(length, 0), "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
}

}  // namespace Zn
