#pragma once

#include "engine/ui/label.h"
#include "publisher/sdk/answer_text.h"
#include "publisher/toolui/ui_base.h"

namespace ZNTOOL {

/// Shows the amount that it is given as data.
class CoinAwardPanel : public UIBase {
 public:
  void Describe(Fields& fields) override {
    UIBase::Describe(fields);
    fields.Value("m_AwardText", m_AwardText);
  }

  void Show(const Json& data) override {
    UIBase::Show(data);
    m_AwardText->SetText(Zn::TextOf(data));
  }

 private:
  Ref<Label> m_AwardText;
};

}  // namespace ZNTOOL
