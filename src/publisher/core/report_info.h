#pragma once

#include <string>

#include "publisher/sdk/answer_text.h"

namespace Zn {

/// The points wall's answer to a report.
struct ReportInfo {
  void Describe(Fields& fields) {
    fields.Value("msg", msg);
    fields.Value("ret", ret);
  }

  LooseText msg;
  LooseText ret;
};

}  // namespace Zn
