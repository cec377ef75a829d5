/*
 * Puts unshowable characters and an unknown sprite into a template and a text file, and expects
 * the content check to name each one with its place.
 */
#include "app/game_types.h"
#include "engine/assets/content_check.h"
#include "support/scene_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using TextCheck = SceneTest;

TEST_F(TextCheck, ReportsWhatCannotBeShown) {
  RegisterGameTypes();
  // The hieroglyph lies beyond the 16-bit range of Unicode, so it must be decoded and reported
  // whole.
  WriteContent("templates/Odd.json", R"({"components": {"UiRect": {}, "Label": {"text": "好𓀀<sprite=1>"}}})");
  WriteContent("text/Odd.txt", "好\n𓀁");
  const std::vector<std::string> problems = ContentCheck::Run();
  EXPECT_THAT(problems,
              testing::Contains(AllOf(HasSubstr("Odd.json"), HasSubstr("lacks the character \"𓀀\""))));
  EXPECT_THAT(problems, testing::Contains(HasSubstr("no sprite 1")));
  EXPECT_THAT(problems, testing::Contains(AllOf(HasSubstr("Odd.txt"), HasSubstr("𓀁"))));
  EXPECT_THAT(problems, testing::Not(testing::Contains(HasSubstr("好"))));
}

}  // namespace
