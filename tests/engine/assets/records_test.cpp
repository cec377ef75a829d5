/*
 * Turns records into JSON text and back, first strictly and then in a salvaging way that keeps
 * what it can of damaged text. The small record types list their members in Describe, which serves
 * both directions. The strict read gives no value for damaged text, while the salvaging read gives
 * a record together with a flag that says whether anything was lost. Results are mostly compared
 * as JSON text, since the records define no comparison. The last test turns enum values into names
 * and back.
 */
#include "engine/assets/records.h"

#include <gtest/gtest.h>

namespace {

// The values leave gaps on purpose: 2 and 7 belong to no name, which the tests below rely on.
enum class Fruit { Rotten = -1, Apple, Plum = 5 };

struct Crate {
  int count = 3;

  void Describe(Fields& fields) { fields.Value("count", count); }
};

struct Stall {
  std::string name;
  int64_t tick = 0;
  float weight = 0;
  Fruit fruit = Fruit::Apple;
  Vec2Int cell;
  std::shared_ptr<Crate> crate;
  std::vector<Crate> spares;

  // The order of these calls is the order of the members in the written text.
  void Describe(Fields& fields) {
    fields.Value("name", name);
    fields.Value("tick", tick);
    fields.Value("weight", weight);
    fields.Value("fruit", fruit);
    fields.Value("cell", cell);
    fields.Value("crate", crate);
    fields.Value("spares", spares);
  }
};

TEST(RecordsTest, EveryFieldIsWrittenInOrderAndReadsBackExactly) {
  // The tick is above 2^53, so a detour through a double would change its last digits. The crate
  // is left null here and is still written, as a Crate with its defaults.
  const Stall stall{"李\"子", 639'000'000'000'000'001, 0.1f, Fruit::Plum, {1, -2}};
  const std::string text = ToJsonText(stall);
  EXPECT_EQ(text,
            R"({"name":"李\"子","tick":639000000000000001,"weight":0.1,"fruit":5,"cell":{"x":1,"y":-2},)"
            R"("crate":{"count":3},"spares":[]})");
  EXPECT_EQ(ToJsonText(FromJsonText<Stall>(text).value()), text);
}

TEST(RecordsTest, WhatJsonCannotHoldStillGivesReadableText) {
  // The byte 0xFF is never valid in UTF-8 and comes back as the replacement character. JSON has no
  // NaN, so the weight reads back as 0.
  const Stall read = FromJsonText<Stall>(ToJsonText(Stall{.name = "a\xFF", .weight = NAN})).value();
  EXPECT_EQ(read.name, "a\uFFFD");
  EXPECT_EQ(read.weight, 0);
}

TEST(RecordsTest, MissingMembersKeepTheirDefaultsAndDamagedTextIsNoRecord) {
  // A null counts like a missing member, and the unknown "new" is ignored, so the item keeps its
  // count of 3.
  EXPECT_EQ(FromJsonText<Stall>(R"({"spares":[{"new":1}],"name":null})").value().spares.at(0).count, 3);
  // One damaged spot anywhere refuses the whole text. 3000000000 does not fit an int, whose
  // largest value is 2147483647, and the last text nests 100,000 lists inside a member that Stall
  // does not even have.
  const std::string damaged[] = {"",
                                 "[]",
                                 R"({"name":"a)",
                                 R"({"tick":"1"})",
                                 R"({"spares":[{"count":3000000000}]})",
                                 "{\"x\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
  for (const std::string& text : damaged) {
    EXPECT_FALSE(FromJsonText<Stall>(text)) << text.substr(0, 40);
  }
}

/// A list item that is nothing without its id.
struct Tagged {
  int id = 0;
  int count = 0;

  void Describe(Fields& fields) {
    // Key differs from Value only when salvaging: an item whose key is missing or unreadable is
    // dropped, while any other member falls back to its default.
    fields.Key("id", id);
    fields.Value("count", count);
  }
};

struct Tags {
  std::vector<Tagged> tags;

  void Describe(Fields& fields) { fields.Value("tags", tags); }
};

TEST(RecordsTest, ASalvagingReadCostsDamageOnlyTheMemberOrItemThatItLiesIn) {
  const std::string deep = std::string(150, '[') + std::string(150, ']');
  // The expected text is only a fragment of the salvaged record, enough to show what was lost and
  // what beside it was kept.
  struct Case {
    std::string text;
    std::string read;
  };
  // Each reads as a Stall, whose defaults are {"name":"","tick":0,"weight":0,"fruit":0,...,"spares":[]}.
  const Case cases[] = {
      {R"({"name":5,"tick":9})", R"("name":"","tick":9,)"},
      {R"({"fruit":7,"tick":9})", R"("tick":9,"weight":0.0,"fruit":0,)"},
      {R"({"weight":NaN,"tick":9})", R"("tick":9,"weight":0.0,)"},
      {R"({"crate":{"count":"8"},"tick":9})", R"("crate":{"count":3},)"},
      {R"({"spares":4,"tick":9})", R"("tick":9,)"},
      {R"({"tick":9,"spares":[{"count":1},"x",null,{"count":2}]})", R"("spares":[{"count":1},{"count":2}])"},
      {R"({"tick":9,"spares":[{"count":1},{"count":"2"}]})", R"("spares":[{"count":1},{"count":3}])"},
      // What the parser cannot read costs the smallest record or item that it lies in.
      {R"({"tick":9,"spares":[{"count":1},{"count":2},{"cou)", R"("spares":[{"count":1},{"count":2}])"},
      {R"({"tick":9,"spares":[{"count":1},{"count":2},{"count":4)", R"("spares":[{"count":1},{"count":2}])"},
      {R"({"tick":9,"spares":[{"count":1e400},{"count":2}]})", R"("spares":[{"count":2}])"},
      {R"({"tick":1e400,"weight":2})", R"("tick":0,"weight":2.0,)"},
      {R"({"tick":9,"spares":[{"count":)" + deep + R"(},{"count":2}]})", R"("spares":[{"count":2}])"},
      {R"({"tick":9,"crate":{"count":)" + deep + R"(},"weight":2})", R"("weight":2.0,)"},
  };
  // Two kinds of damage are told apart. A value of the wrong type costs only its member, so
  // {"count":"2"} stays in the list with the default 3. Text that breaks the parser, such as 1e400
  // or a nest 150 deep, costs the item around it. A text cut off after "count":4 loses that item
  // too, since the 4 might be the start of a longer number.
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.text.substr(0, 80));
    const Salvaged<Stall> salvaged = SalvageJsonText<Stall>(damaged.text);
    EXPECT_FALSE(salvaged.IsWhole());
    EXPECT_NE(ToJsonText(salvaged.record).find(damaged.read), std::string::npos)
        << ToJsonText(salvaged.record);
  }
  // With nothing to save the record is all defaults, and only the flag tells this apart from a
  // stored default record.
  for (const std::string& nothing : {std::string(), std::string(3, '\0'), std::string("[]")}) {
    EXPECT_EQ(ToJsonText(SalvageJsonText<Stall>(nothing).record), ToJsonText(Stall{}));
    EXPECT_FALSE(SalvageJsonText<Stall>(nothing).IsWhole());
  }
  EXPECT_TRUE(SalvageJsonText<Stall>(ToJsonText(Stall{})).IsWhole());
}

TEST(RecordsTest, ASalvagedItemWhoseKeyCannotBeReadIsLeftOut) {
  const Salvaged<Tags> salvaged =
      SalvageJsonText<Tags>(R"({"tags":[{"id":1,"count":2},{"count":3},{"id":"2","count":4},{"id":3}]})");
  // The second item has no id and the third has one of the wrong type, so both go. The last lacks
  // only its count and keeps the default 0.
  EXPECT_EQ(ToJsonText(salvaged.record), R"({"tags":[{"id":1,"count":2},{"id":3,"count":0}]})");
  EXPECT_FALSE(salvaged.IsWhole());
  // A read that is not salvaging keeps the item, as its member defaults.
  EXPECT_EQ(FromJsonText<Tags>(R"({"tags":[{"count":3}]})").value().tags.size(), 1);
}

TEST(EnumNamesTest, NamesGoBothWays) {
  EXPECT_EQ(EnumValues<Fruit>(), std::vector({Fruit::Rotten, Fruit::Apple, Fruit::Plum}));
  EXPECT_EQ(EnumName(Fruit::Rotten), "Rotten");
  // A value between the names is given as its number, so there is text for it too.
  EXPECT_EQ(EnumName(static_cast<Fruit>(2)), "2");
  EXPECT_EQ(ParseEnum<Fruit>("Plum"), Fruit::Plum);
  EXPECT_FALSE(ParseEnum<Fruit>("plum"));
}

}  // namespace
