/*
 * Types text into the fields of a debug menu and takes screenshots into a temporary data folder.
 * The menu under test keeps its values in its own members, so a test can compare what stands in a
 * field with what was really written. The screenshot test looks at the files left on disk.
 */
#include "engine/platform/files.h"
#include "engine/ui/text_input.h"
#include "publisher/debug/debug_input.h"
#include "publisher/debug/debug_menu_base.h"
#include "publisher/debug/screen_shot_tool.h"
#include "publisher/sdk_test.h"
#include "support/picture_test.h"

namespace {

class NumbersMenu : public DebugMenuBase {
 public:
  void CreateAllInputs() override {
    const auto setCount = [this](int value) { counts.push_back(value); };
    // The setter appends instead of overwriting, so `counts` records each write, and the getter
    // shows the latest entry.
    count =
        CreateInput("count", setCount, [this] { return counts.back(); })->Owner()->GetInChildren<TextInput>();
    const auto setSpeed = [this](float value) { speed = value; };
    speedField =
        CreateFloatInput("speed", setSpeed, [this] { return speed; })->Owner()->GetInChildren<TextInput>();
  }

  std::vector<int> counts = {1};
  float speed = 0.5f;
  Ref<TextInput> count;
  Ref<TextInput> speedField;
};

using DebugMenuTest = SdkTest;

TEST_F(DebugMenuTest, NumbersApplyAtEachKeystrokeAndShowingAValueWritesNothing) {
  // The type has to be registered first, because the spawned description refers to the component
  // by its type name.
  TypeRegistry::Add<NumbersMenu>();
  const Ref<NumbersMenu> menu =
      Spawn(R"({"base": "UI/Tools/DebugMenu", "active": true, "components": {"DebugMenu": null, ")" +
            NameOfType<NumbersMenu>() +
            R"(": {"debugButtonTemplate": "ButtonTemplate", "debugInputTemplate": "InputTemplate"}}})")
          ->Get<NumbersMenu>();

  // "2" and "25" are each applied as they are typed. "25x" is no number and 99999999999 does not
  // fit an int, so neither reaches the setter and the field goes back to "25".
  for (const char* text : {"2", "25", "25x", "99999999999"}) {
    menu->count->SetText(text);
  }
  EXPECT_EQ(menu->count->Text(), "25");
  menu->speedField->SetText("1.5");
  menu->speedField->SetText("fast");
  EXPECT_EQ(menu->speedField->Text(), "1.5");

  menu->ClickedToggleActive();
  // The value changes behind the field's back between the two toggles, and the second toggle
  // brings it into the field. A single 7 in `counts` shows that this refresh did not call the
  // setter.
  menu->counts.push_back(7);
  menu->ClickedToggleActive();
  EXPECT_EQ(menu->count->Text(), "7");
  EXPECT_THAT(menu->counts, testing::ElementsAre(1, 2, 25, 7));
}

using ScreenShotToolTest = PictureTest;

TEST_F(ScreenShotToolTest, TakesTheFirstFreeNumber) {
  Files::SetDataFolder(folder.Path());
  const std::string stem = folder.Path() + "/_Game/scrShot_00";
  Files::CreateFolder(folder.Path() + "/_Game");
  // Number 2 is taken beforehand, so the first shot gets 1 and the second has to step over 2 to 3
  // without overwriting it.
  ASSERT_TRUE(Files::Write(stem + "2.png", "kept"));
  for (int shot = 0; shot < 2; ++shot) {
    ScreenShotTool::TakeAScreenShot();
    RunFrames();
  }
  // A PNG file starts with the byte 0x89 and the letters PNG. A missing file reads as empty text
  // and fails the match.
  EXPECT_THAT(Files::Read(stem + "1.png").value_or(""), testing::StartsWith("\x89PNG"));
  EXPECT_EQ(Files::Read(stem + "2.png"), "kept");
  EXPECT_TRUE(Files::Exists(stem + "3.png"));
}

}  // namespace
