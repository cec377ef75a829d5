#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "publisher/glue/ad_name.h"

/// A pack of gems that is earned by watching videos.
class GemsConfig : public Asset {
 public:
  void Describe(Fields& fields) override {
    fields.Value("gems", gems);
    fields.Value("exp", exp);
    fields.Value("video", video);
    fields.Value("adName", adName);
  }

  int gems = 0;
  int exp = 0;
  int video = 0;
  ZNTOOL::ADNAME adName = ZNTOOL::ADNAME::banner;
};

namespace ZNTOOL {

/// The coins that one ad position awards.
struct BackCoin {
  void Describe(Fields& fields) {
    fields.Value("key", key);
    fields.Value("award", award);
  }

  ADNAME key = ADNAME::banner;
  int award = 0;
};

/// The coin awards of all positions.
class CallBackAdAward : public Asset {
 public:
  void Describe(Fields& fields) override { fields.Value("coin", coin); }

  std::vector<BackCoin> coin;
};

}  // namespace ZNTOOL
