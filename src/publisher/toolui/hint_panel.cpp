/*
 * Builds its overlay on the first hint and reuses it: Show makes it visible, restarts the
 * countdown and fits the box to the text.
 */
#include "publisher/toolui/hint_panel.h"

#include "engine/assets/content.h"
#include "engine/ui/label.h"
#include "engine/ui/size_fitter.h"

namespace {

constexpr float kShownSeconds = 2;
constexpr int kLongestSingleLine = 17;
constexpr float kWrappedWidth = 500;

/// In UTF-16 units, so that an emoji counts as two.
int LengthOf(const std::string& utf8) {
  // A continuation byte, 10xxxxxx, adds nothing, and a lead byte from 0xF0 up adds two. So the two
  // bytes of "é" count 1 and a four-byte emoji 2.
  int length = 0;
  for (const unsigned char byte : utf8) {
    const bool startsCharacter = (byte & 0xC0) != 0x80;
    const bool startsPair = byte >= 0xF0;
    length += startsCharacter + startsPair;
  }
  return length;
}

}  // namespace

void HintPanel::Show(const std::string& s) {
  if (!ImageBackground) {
    BuildOverlay();
  }
  ImageBackground->SetActive(true);
  // The countdown of an earlier hint would otherwise hide this one early.
  StopAllRoutines();
  StartRoutine(SetTime(kShownSeconds));

  // 17 units stay on one line; 18 wrap.
  const bool wraps = LengthOf(s) > kLongestSingleLine;
  ImageTer->fitWidth = !wraps;
  TextTer->fitWidth = !wraps;
  if (wraps) {
    ImageTer->GetRect().SetWidth(kWrappedWidth);
  }
  text->SetText(s);
}

Routine HintPanel::SetTime(float time) {
  co_await Wait::RealSeconds(time);
  ImageBackground->SetActive(false);
}

void HintPanel::BuildOverlay() {
  ImageBackground = Instantiate(Content::Template("UI/Tools/Cansas"), Owner())->FindChild("Image");
  ImageTer = ImageBackground->Get<SizeFitter>();
  text = ImageBackground->FindChild("Text")->Get<Label>();
  TextTer = text->Get<SizeFitter>();
}
