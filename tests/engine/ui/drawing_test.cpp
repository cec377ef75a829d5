/*
 * Draws small canvases and compares single pixels of the captured picture with colours worked out
 * by hand. Show wraps a JSON fragment in a black canvas and runs the frames that lay it out, and
 * FromCenter then reads a pixel by its distance from the middle of a 540 by 960 screen. Some tests
 * also read the number of draws, to see that images still share a batch.
 */
#include "engine/platform/input.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "support/picture_test.h"

namespace {

/// Two canvas units to the pixel, on black.
class UiDrawing : public PictureTest {
 protected:
  // The text is pasted between the braces of "children", so it must be a list of named members
  // without braces of its own.
  Ref<SceneObject> Show(const std::string& children) {
    const Ref<SceneObject> canvas =
        Spawn(R"({"base": "UI/Kit/ScreenCanvas", "components": {"Image": {"color": "#000"}}, "children": {)" +
              children + "}}");
    RunFrames();
    return canvas;
  }
  // Each call captures anew, so a change made just before shows without another frame. Offsets are
  // in pixels, half the canvas units, and y counts upwards.
  static Pixel FromCenter(int x, int y) { return Renderer::Capture().At(270 + x, 480 + y); }
};

TEST_F(UiDrawing, AMaskCutsImagesAndModelsAlike) {
  Show(R"("Mask": {"components": {"UiRect": {"size": [200, 200]}, "ClipMask": {}}, "children": {
            "Wide": {"components": {"UiRect": {"size": [1000, 1000]}, "Image": {"color": "#F00"}}},
            "Model": {"model": "SampleCreature", "position": [100, -200, 0], "scale": 200}}})");
  // The mask is 200 units wide, so it ends 50 pixels from the centre: 48 is inside and 52 outside.
  // The red image has no green, so green at 48, 0 can only come from the model.
  EXPECT_THAT(FromCenter(-48, 48), LooksLike("#FF0000"));
  EXPECT_GT(FromCenter(48, 0).g, 20);
  EXPECT_THAT(FromCenter(52, 0), LooksLike("#000000"));
  EXPECT_THAT(FromCenter(0, 52), LooksLike("#000000"));
}

TEST_F(UiDrawing, FillsGroupsAndGreyscaleShowInThePixels) {
  const Ref<SceneObject> canvas = Show(R"(
      "Bar": {"components": {"UiRect": {"size": [400, 100]}, "Image": {"color": "#0F0", "fillAmount": 0.25}}},
      "Dial": {"components": {"UiRect": {"offset": [0, 400], "size": [200, 200]}, "CanvasGroup": {"alpha": 0.5},
                              "Image": {"fillMode": "Radial", "fillAmount": 0.3}}})");
  // The bar runs from -100 to 100 pixels, and a quarter of it ends at -50. The dial's centre is
  // 200 pixels up; clockwise from its top the two points lie at 45 and 135 degrees, on either side
  // of 0.3 * 360 = 108.
  EXPECT_THAT(FromCenter(-52, 0), LooksLike("#00FF00"));
  EXPECT_THAT(FromCenter(-48, 0), LooksLike("#000000"));
  EXPECT_THAT(FromCenter(45, 245), LooksLike("#808080"));
  EXPECT_THAT(FromCenter(30, 170), LooksLike("#000000"));

  canvas->FindChild("Bar")->Get<Image>()->CopyMaterial().SetFloat("_Greyscale", 1);
  // Pure green turns into a grey of 0.587 * 255, about 150 or hex 96. The copied material must not
  // cost a second draw.
  EXPECT_THAT(FromCenter(-52, 0), LooksLike("#969696"));
  EXPECT_EQ(Renderer::Statistics().draws, 1);
}

TEST_F(UiDrawing, ACanvasInsideAnotherIsDrawnOnce) {
  Show(R"("Veil": {"components": {"UiRect": {"size": [200, 200]}, "Canvas": {"sortingOrder": 5},
                                  "Image": {"color": "#FFFFFF80"}}})");
  // White at half alpha gives 80 over black when drawn once; a second pass would bring it to about
  // C0.
  EXPECT_THAT(FromCenter(0, 0), LooksLike("#808080"));
}

TEST_F(UiDrawing, APressedButtonIsDrawnSquashedAndSpringsBack) {
  Show(
      R"("Button": {"components": {"UiRect": {"size": [400, 400]}, "Image": {}, "Button": {"squash": 0.2}}})");
  Input::Push(InputEvent::PointerDown({270, 480}));
  RunSeconds(0.2);
  // At rest the button reaches 100 pixels up from its centre, so black at 90 shows that it has
  // shrunk, and white at 98 that it is back.
  EXPECT_THAT(FromCenter(0, 90), LooksLike("#000000"));
  Input::Push(InputEvent::PointerUp({270, 480}));
  RunSeconds(0.5);
  EXPECT_THAT(FromCenter(0, 98), LooksLike("#FFFFFF"));
}

TEST_F(UiDrawing, HugeTextKeepsASharpOutlineAlsoAfterTheAtlasHasOverflowed) {
  const Ref<SceneObject> canvas = Show(R"("Text": {"components": {"UiRect": {"size": [1000, 1000]},
      "Label": {"text": "一", "fontSize": 800, "outline": 0.1, "outlineColor": "#F00"}}})");
  const Ref<Label> label = canvas->GetInChildren<Label>();
  const Bitmap before = Renderer::Capture();
  int blended = 0;
  for (int y = 480; y < 700; ++y) {
    const Pixel pixel = before.At(270, y);
    // White, red and black have only 0 or 255 in red and green, and both leave no remainder. The
    // column crosses two edges, white to red and red to black, which leaves two blended pixels for
    // each.
    blended += (pixel.r % 255 != 0 || pixel.g % 255 != 0) ? 1 : 0;
  }
  EXPECT_THAT(before.At(270, 480), LooksLike("#FFFFFF"));
  EXPECT_THAT(before.At(270, 530), LooksLike("#FF0000"));
  EXPECT_LE(blended, 4);

  std::string many;
  for (int i = 0; i < 750; ++i) {
    // These three bytes are the UTF-8 form of U+5000 + i, so the text holds 750 different
    // characters; i = 64 gives E5 81 80, which is U+5040.
    many += {'\xE5', static_cast<char>(0x80 + i / 64), static_cast<char>(0x80 + i % 64)};
  }
  label->SetText(many);
  // The crowd of characters has to be drawn once, or the next SetText would replace it before its
  // glyphs were needed.
  Renderer::Capture();
  label->SetText("一");
  EXPECT_THAT(FromCenter(0, 0), LooksLike("#FFFFFF"));
  EXPECT_THAT(FromCenter(0, 50), LooksLike("#FF0000"));
}

TEST_F(UiDrawing, PicturesMadeInPlayJoinTheAtlasAndShowTheirOwnPixels) {
  const Ref<SceneObject> canvas = Show(R"(
      "Left": {"components": {"UiRect": {"offset": [-200, 0], "size": [200, 200]}, "Image": {}}},
      "Right": {"components": {"UiRect": {"offset": [200, 0], "size": [200, 200]}, "Image": {}}})");
  const auto picture = [](Pixel colour) {
    return Sprite::FromTexture(std::make_shared<Texture>(Bitmap(64, 64, colour)));
  };
  const Ref<Image> left = canvas->FindChild("Left")->Get<Image>();
  left->SetSprite(picture({255, 0, 0, 255}));
  canvas->FindChild("Right")->Get<Image>()->SetSprite(picture({0, 0, 255, 255}));
  EXPECT_THAT(FromCenter(-100, 0), LooksLike("#FF0000"));
  EXPECT_THAT(FromCenter(100, 0), LooksLike("#0000FF"));
  EXPECT_EQ(Renderer::Statistics().draws, 1);

  // The first picture is gone, and a new one may stand where it was.
  left->SetSprite(nullptr);
  // If atlas entries were told apart by address alone, a new picture at the old address would
  // still show red.
  left->SetSprite(picture({0, 255, 0, 255}));
  EXPECT_THAT(FromCenter(-100, 0), LooksLike("#00FF00"));
}

TEST_F(UiDrawing, PackedPicturesShownAtOnceEachShowTheirOwnPixels) {
  constexpr int kCount = 12;
  std::string children;
  for (int i = 0; i < kCount; ++i) {
    const std::string offset =
        std::to_string(200 * (i % 4) - 300) + ", " + std::to_string(200 * (i / 4) - 200);
    children += (i == 0 ? "\"" : ", \"") + std::to_string(i) +
                R"(": {"components": {"UiRect": {"offset": [)" + offset +
                R"(], "size": [150, 150]}, "Image": {}}})";
  }
  const Ref<SceneObject> canvas = Show(children);
  // Neighbours differ by 0.08, about 20 of 255, in red and green, and blue alternates, so a
  // picture shown in the wrong place is noticed.
  const auto colourOf = [](int i) { return Color(0.08f * i, 1 - 0.08f * i, i % 2 == 0 ? 0 : 1, 1); };
  for (int i = 0; i < kCount; ++i) {
    // Large ones are reduced on their way into the atlas, small ones are not.
    const int side = i % 3 == 0 ? 32 : 256;
    const std::shared_ptr<Texture> packed =
        Texture::FromPng(Bitmap(side, side, Pixel::From(colourOf(i))).ToPng());
    canvas->FindChild(std::to_string(i))->Get<Image>()->SetSprite(Sprite::FromTexture(packed));
  }
  const Bitmap picture = Renderer::Capture();
  for (int i = 0; i < kCount; ++i) {
    // Picture 5 is in column 1 of row 1: its offset of -100, 0 units puts its centre at -50, 0
    // pixels.
    const Pixel shown = picture.At(270 + 100 * (i % 4) - 150, 480 + 100 * (i / 4) - 100);
    EXPECT_THAT(shown, LooksLike(colourOf(i).ToHex())) << "picture " << i;
  }
}

TEST_F(UiDrawing, AWholePopupIsAFewDraws) {
  Instantiate(Content::Template("ShowcasePopup"));
  RunFrames();
  Keep(Renderer::Capture(), "popup");
  EXPECT_LE(Renderer::Statistics().draws, 3);
}

}  // namespace
