#pragma once

#include <string>

#include "publisher/sdk/answer_text.h"

namespace Zn {

/// What went wrong, as the Java side tells it.
struct Error {
  void Describe(Fields& fields) {
    fields.Value("errMsg", errMsg);
    fields.Value("errCode", errCode);
    fields.Value("err_code", err_code);
  }

  const std::string& GetErrMsg() const { return errMsg; }
  const std::string& GetErrCode() const { return err_code.empty() ? errCode : err_code; }
  std::string ToString() const { return ToJsonText(*this); }

  LooseText errMsg;
  LooseText errCode;
  LooseText err_code;
};

}  // namespace Zn
