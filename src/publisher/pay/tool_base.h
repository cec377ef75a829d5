#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/java/text_map.h"
#include "engine/scene/routine.h"

namespace Zn {

using TextAction = std::function<void(const std::string&)>;

/// The SDK's small device services, each with its answer on a platform that lacks it.
class ToolBase {
 public:
  virtual ~ToolBase() = default;

  virtual void init() {}
  virtual void ShockPhone() {}
  virtual void ShockPhoneTime(int64_t /*millseconds*/) {}
  virtual void ApplicationExit() {}
  virtual void SetKeyEnable() {}
  virtual void ShowToast(const std::string& /*str*/) {}
  virtual std::optional<Routine> Request(std::string /*url*/, std::string /*requestParams*/,
                                         TextAction /*onSuccess*/, TextAction /*onError*/) {
    return std::nullopt;
  }
  virtual std::string Md5(const std::string& /*str*/) { return ""; }
  virtual std::string HexUnicodeToStr(const std::string& /*strDecode*/) { return ""; }
  virtual std::string GenSign(const std::string& /*appKey*/, const TextMap& /*dic*/) { return ""; }
  virtual std::string DictionaryToJson(const TextMap& /*dict*/) { return ""; }
  virtual std::optional<Routine> StreamRequest(const std::string& /*url*/, const std::string& /*value*/,
                                               const std::string& /*tag*/, TextAction /*onSuccess*/,
                                               TextAction /*onError*/) {
    return std::nullopt;
  }

 protected:
  ToolBase() = default;
};

}  // namespace Zn
