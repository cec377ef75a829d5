/*
 * Gives picture tests an offscreen window, a colour matcher that allows for small differences, and
 * a way to keep a picture as a file.
 */
#include "support/picture_test.h"

#include "engine/platform/files.h"

namespace {

// The channel that is furthest off decides, alpha included: with a tolerance of 3, a difference of
// 3 passes and 4 fails.
MATCHER_P2(IsNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
  return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                   std::abs(arg.a - expected.a)}) <= tolerance;
}

}  // namespace

PictureTest::PictureTest(int width, int height)
    : window({.width = width, .height = height, .mode = WindowMode::Offscreen}) {}

void PictureTest::Keep(const Bitmap& picture, const std::string& name) {
  const std::string pictures = Files::ProgramFolder() + "/pictures";
  EXPECT_TRUE(Files::CreateFolder(pictures) && Files::Write(pictures + "/" + name + ".png", picture.ToPng()));
}

testing::Matcher<Pixel> LooksLike(const std::string& hex, int tolerance) {
  return IsNear(Pixel::From(Color::FromHex(hex).value()), tolerance);
}

// GoogleTest finds this by overload, so a failed match shows a hex colour.
void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << pixel.ToColor().ToHex();
}
