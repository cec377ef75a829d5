#pragma once

#include <string>
#include <vector>

#include "publisher/sdk/answer_text.h"

namespace Zn {

/// The outcome for one permission.
struct PermissionItem {
  void Describe(Fields& fields) {
    fields.Value("permission", permission);
    fields.Value("grantResult", grantResult);
  }

  LooseText permission;
  int grantResult = -1;
};

/// The answer to a request for permissions. A status of 0 means granted.
struct Permission {
  void Describe(Fields& fields) {
    fields.Value("requestCode", requestCode);
    fields.Value("status", status);
    fields.Value("list", list);
  }

  int requestCode = 0;
  int status = -1;
  std::vector<PermissionItem> list;
};

}  // namespace Zn
