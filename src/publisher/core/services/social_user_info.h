/*
 * Maps the JSON of a social account onto text fields, and keeps the JSON itself so that values
 * without a field can still be looked up.
 */
#pragma once

#include <string>

#include "publisher/sdk/answer_text.h"

namespace Zn {

/// Who has logged in. `userInfo` is the JSON that the record was read from.
struct SocialUserInfo {
  void Describe(Fields& fields) {
    fields.Value("openid", openid);
    fields.Value("accesstoken", accesstoken);
    fields.Value("nickname", nickname);
    fields.Value("headimgUrl", headimgUrl);
    fields.Value("userInfo", userInfo);
  }

  const std::string& GetOpenId() const { return openid; }
  const std::string& GetAccessToken() const { return accesstoken; }
  const std::string& GetNickName() const { return nickname; }
  const std::string& GetHeadImgUrl() const { return headimgUrl; }
  const std::string& GetUserInfo() const { return userInfo; }
  // Parses the text at each call. Text that does not parse gives way to an empty Json, so the
  // lookup still runs.
  std::string GetValueByKey(const std::string& key) const {
    return TextOf(Json::Parse(userInfo).value_or(Json())[key]);
  }
  // Covers accesstoken too, which SocialManager leaves out of its own log line.
  std::string ToString() const { return ToJsonText(*this); }

  LooseText openid;
  LooseText accesstoken;
  LooseText nickname;
  LooseText headimgUrl;
  LooseText userInfo;
};

}  // namespace Zn
