/*
 * Bakes small source trees in a temporary folder and checks which outputs are made, kept or
 * removed, and which errors come back. Put writes a source file, then Bake or BakeTree runs over
 * the whole folder, so what one run leaves behind decides what the next one does. The order of
 * edits and bakes within a test therefore matters.
 */
#include "bake/workshop.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using TreeBakerTest = Workshop;

TEST_F(TreeBakerTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
  Put("a.json", "{}");
  Put("kit.shapes.json", R"({"Ball": {"sphere": 1}})");
  Put("deep/b.model.json", R"({"use": "kit:Ball"})");
  Put("kit.inc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect id="r" width="4" height="4"/></svg>)");
  Put("c.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><use href="kit.inc.svg#r"/></svg>)");
  EXPECT_THAT(Bake(), ElementsAre("a.json", "c.png", "deep/b.glb"));
  // Nothing was touched since the last run, so nothing may be baked again.
  EXPECT_THAT(Bake(), IsEmpty());

  const std::string picture = ReadFile(Output("c.png"));
  Put("kit.shapes.json", R"({"Ball": {"sphere": 1.5}})");
  Put("kit.inc.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg"><rect id="r" width="2.5" height="4"/></svg>)");
  // Neither kit file has an output of its own, so an edit to one must reach the files that use it.
  // The untouched a.json stays out of the list.
  EXPECT_THAT(Bake(), ElementsAre("c.png", "deep/b.glb"));
  EXPECT_NE(ReadFile(Output("c.png")), picture);

  const std::string model = ReadFile(Output("deep/b.glb"));
  std::filesystem::remove(Output("deep/b.glb"));
  std::filesystem::remove(Source("a.json"));
  // A missing output is enough to bake its source again, while a removed source takes its output
  // with it and is not listed as baked.
  EXPECT_THAT(Bake(), ElementsAre("deep/b.glb"));
  EXPECT_TRUE(ReadFile(Output("deep/b.glb")) == model);
  EXPECT_FALSE(std::filesystem::exists(Output("a.json")));
}

TEST_F(TreeBakerTest, ABadRecipeFailsEveryRunWithItsFileAndPlace) {
  const std::array<std::string, 3> cases[] = {
      {"x.model.json", "{\n\"sphere\": 1,\n}", "x.model.json: parse error at line 3"},
      {"x.model.json", R"({"parts": {"A": {"box": 1, "colour": "#FFF"}}})",
       "x.model.json: parts.A.colour: unknown key"},
      {"x.model.json", R"({"shapes": [{"box": 1}, {"spere": 1}]})", "shapes[1].spere: unknown key"},
      {"x.model.json", R"({"sphere": [1, 0, 1]})", "sphere: sizes must be above 0"},
      {"x.model.json", R"({"box": 1, "color": "mint"})", "color: \"mint\" is neither"},
      {"x.model.json", R"({"use": "kit:Bad"})",
       "kit.shapes.json: Bad.torus: expected a list of 2 numbers (used by"},
      {"x.model.json", R"({"use": "kit:Loop"})", "uses itself"},
      {"x.model.json", R"({"palette": {"r": "r*2"}, "sphere": "r"})", "defined by itself"},
      {"x.model.json", R"({"shapes": [{"box": 1}, {"box": 1, "at": [5, 0], "stick": "top"}]})",
       "shapes[1].stick: there is no surface"},
      {"x.model.json", R"({"blend": [{"box": 1}, {"box": 2, "cut": true}]})", "cut away entirely"},
      {"x.model.json", R"({"sphere": 1, "triangles": 4})", "triangles: these shapes need at least"},
      {"x.sound.json", R"({"voices": [{"notes": "C4 H4"}]})",
       "x.sound.json: voices[0].notes: \"H4\" is not a note"},
      {"x.sound.json", R"({"notes": "C4 D4 | E4 - | F4"})", "bar 3 has 1 steps"},
      {"x.sound.json", R"({"loop": 4, "step": 1, "notes": "C4 D4 E4"})", "does not go into the loop"},
  };
  // Both faulty shapes lie in the tree during every case, yet each case expects exactly one error,
  // so a shape that nothing uses must not be reported.
  Put("kit.shapes.json", R"({"Bad": {"torus": [1, 2, 3]}, "Loop": {"shapes": [{"use": "Loop"}]}})");
  for (const auto& [file, recipe, complaint] : cases) {
    Put(file, recipe);
    // The second run sees unchanged files and must still complain: a failed bake may not count as
    // up to date.
    for (int run = 0; run < 2; ++run) {
      EXPECT_THAT(BakeTree(Source(""), Output("")).errors, ElementsAre(HasSubstr(complaint))) << recipe;
    }
    // Without this, the last bad model would still be there when the sound cases begin and would
    // add a second error.
    std::filesystem::remove(Source(file));
  }
}

}  // namespace
}  // namespace bake
