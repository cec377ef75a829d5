/*
 * Tests the walk round a rectangular border, where a single number, the place, stands for each
 * point on it. Along and At convert between points and places, Covered turns a rectangle into the
 * stretch of border it hides, and Spread moves items apart until they no longer overlap. Spread
 * returns its places in the order of the items given, and leaves the fixed ones where they are.
 */
#include "garden/screens/border_places.h"

#include <gtest/gtest.h>

namespace {

using Item = BorderPlaces::Item;

// Half the width and half the height, so the border is 1200 long. Places start at the middle of
// the upper side and run clockwise, with corners at 200, 400, 800 and 1000.
const BorderPlaces kBorder(Vec2(200, 100));

TEST(BorderPlaces, FindsEachPointOnItsSideAndBack) {
  struct Case {
    Vec2 point;
    float place;
    Vec2 onBorder;
  };
  const Case cases[] = {
      {{10, 100}, 10, {10, 100}},        // just right of the seam
      {{200, 100}, 200, {200, 100}},     // the upper right corner
      {{900, 20}, 280, {200, 20}},       // to the right
      {{50, -300}, 550, {50, -100}},     // below
      {{-700, -60}, 840, {-200, -60}},   // to the left
      {{-150, 400}, 1050, {-150, 100}},  // above
  };
  for (const Case& c : cases) {
    // A point off the border is first brought to the nearest value on each axis: (900, 20) becomes
    // (200, 20), which is 80 below the corner at 200 and so has place 280.
    EXPECT_FLOAT_EQ(kBorder.Along(c.point), c.place) << c.point.x << ", " << c.point.y;
    EXPECT_EQ(kBorder.At(c.place), c.onBorder) << c.place;
  }
  // Places wrap round in both directions: 1750 is the same as 550, and -50 the same as 1150.
  EXPECT_EQ(kBorder.At(kBorder.Length() + 550), Vec2(50, -100));
  EXPECT_EQ(kBorder.At(-50), Vec2(-50, 100));
}

TEST(BorderPlaces, CoversTheStretchOfBorderThatARectangleReachesRoundACorner) {
  // The rectangle hides the lower side from place 700 to the corner at 800, and the left side from
  // there to 900. This comes back as one item with its middle at 800.
  const std::vector<Item> covered = kBorder.Covered(Rect::FromCorners({-250, -150}, {-100, 0}), 0);
  ASSERT_EQ(covered.size(), 1);
  EXPECT_FLOAT_EQ(covered[0].place, 800);
  EXPECT_FLOAT_EQ(covered[0].halfLength, 100);
  EXPECT_TRUE(covered[0].fixed);
  EXPECT_TRUE(kBorder.Covered(Rect::FromCorners({-50, -50}, {50, 50}), 20).empty());
}

TEST(BorderPlaces, LeavesItemsThatAreClearOfEachOtherWhereTheyAre) {
  // The items at 100 and 120 touch at 110. Touching is not overlapping, so neither moves.
  const std::vector<float> places = BorderPlaces::Spread({{300, 10}, {100, 10}, {120, 10}});
  EXPECT_EQ(places, (std::vector<float>{300, 100, 120}));
}

TEST(BorderPlaces, SpreadsAHeapEvenlyAboutItsMiddle) {
  // Three items 40 long need 120, which is laid out from 440 to 560 about their shared middle.
  const std::vector<float> places = BorderPlaces::Spread({{500, 20}, {500, 20}, {500, 20}});
  EXPECT_EQ(places, (std::vector<float>{460, 500, 540}));
}

TEST(BorderPlaces, PushesAlongThoseThatAHeapReaches) {
  // The first two push apart to 80 and 120; the third, at 130, is then covered and joins them.
  const std::vector<float> places = BorderPlaces::Spread({{100, 20}, {100, 20}, {130, 20}});
  // The heap of three centres on the mean of the wanted places, (100 + 100 + 130) / 3 = 110, and
  // so runs from 50 to 170.
  EXPECT_NEAR(places[0], 70, 1e-3);
  EXPECT_NEAR(places[1], 110, 1e-3);
  EXPECT_NEAR(places[2], 150, 1e-3);
}

TEST(BorderPlaces, TakesWhatStandsOnAFixedItemToItsNearerEnd) {
  const std::vector<float> places = BorderPlaces::Spread({{480, 20}, {500, 100, true}, {560, 20}});
  // The fixed item covers 400 to 600. The item at 480 is nearer to 400 and stops 20 before it; the
  // one at 560 goes 20 beyond 600.
  EXPECT_NEAR(places[0], 380, 0.1);
  EXPECT_NEAR(places[2], 620, 0.1);
  // Two fixed ones with no room between them are passed as one.
  const std::vector<float> between = BorderPlaces::Spread({{300, 50, true}, {350, 20}, {420, 50, true}});
  // The gap from 350 to 370 is too short for an item 40 long, so 250 to 470 counts as one block,
  // and 250 is its nearer end.
  EXPECT_NEAR(between[1], 230, 0.1);
}

TEST(BorderPlaces, AHeapWithNoRoomBetweenTwoFixedItemsStepsPastTheOneBeyond) {
  // The room between the fixed items runs from 120 to 250, which is 130, while the four loose ones
  // need 160.
  const std::vector<Item> items = {{100, 20, true}, {300, 50, true}, {150, 20},
                                   {155, 20},       {160, 20},       {165, 20}};
  const std::vector<float> places = BorderPlaces::Spread(items);
  EXPECT_EQ(places[0], 100);
  EXPECT_EQ(places[1], 300);
  // The exact places are left open; what counts is that no two items overlap, give or take
  // rounding.
  for (size_t i = 0; i < items.size(); ++i) {
    for (size_t j = i + 1; j < items.size(); ++j) {
      EXPECT_GE(std::abs(places[i] - places[j]) + 1e-3f, items[i].halfLength + items[j].halfLength)
          << i << " " << j;
    }
  }
}

TEST(BorderPlaces, KeepsClearOfAFixedItemWithoutMovingIt) {
  const std::vector<float> places = BorderPlaces::Spread({{500, 20}, {510, 60, true}, {530, 20}});
  // Either side is judged by its own distance: 500 lies 50 from the end at 450, and 530 lies 40
  // from the end at 570, so the two part to opposite sides.
  EXPECT_NEAR(places[0], 430, 0.1);
  EXPECT_NEAR(places[1], 510, 0.1);
  EXPECT_NEAR(places[2], 590, 0.1);
}

}  // namespace
