#include "engine/assets/records.h"

#include <gtest/gtest.h>

namespace {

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
  const Stall stall{"李\"子", 639'000'000'000'000'001, 0.1f, Fruit::Plum, {1, -2}};
  const std::string text = ToJsonText(stall);
  EXPECT_EQ(text,
            R"({"name":"李\"子","tick":639000000000000001,"weight":0.1,"fruit":5,"cell":{"x":1,"y":-2},)"
            R"("crate":{"count":3},"spares":[]})");
  EXPECT_EQ(ToJsonText(FromJsonText<Stall>(text).value()), text);
}

TEST(RecordsTest, WhatJsonCannotHoldStillGivesReadableText) {
  const Stall read = FromJsonText<Stall>(ToJsonText(Stall{.name = "a\xFF", .weight = NAN})).value();
  EXPECT_EQ(read.name, "a\uFFFD");
  EXPECT_EQ(read.weight, 0);
}

TEST(RecordsTest, MissingMembersKeepTheirDefaultsAndDamagedTextIsNoRecord) {
  EXPECT_EQ(FromJsonText<Stall>(R"({"spares":[{"new":1}],"name":null})").value().spares.at(0).count, 3);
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

TEST(RecordsTest, SalvageKeepsWhatCanBeReadAndTheDefaultsOfTheRest) {
  Stall stall;
  stall.spares = {Crate{7}};
  const Json damaged = Json::Parse(R"({"name":5,"tick":"9","weight":2.5,"fruit":"Pear","cell":{"x":4,"y":1},)"
                                   R"("spares":[{"count":1},{"count":"2"}],"crate":{"count":8}})")
                           .value();
  const std::vector<std::string_view> lost = SalvageRecordJson(Fields::Of(stall), damaged);
  EXPECT_EQ(lost, (std::vector<std::string_view>{"name", "tick", "fruit", "spares"}));
  EXPECT_EQ(ToJsonText(stall), R"({"name":"","tick":0,"weight":2.5,"fruit":0,"cell":{"x":4,"y":1},)"
                               R"("crate":{"count":8},"spares":[{"count":7}]})");
  EXPECT_EQ(SalvageRecordJson(Fields::Of(stall), Json(3)).size(), 0);
}

TEST(EnumNamesTest, NamesGoBothWays) {
  EXPECT_EQ(EnumValues<Fruit>(), std::vector({Fruit::Rotten, Fruit::Apple, Fruit::Plum}));
  EXPECT_EQ(EnumName(Fruit::Rotten), "Rotten");
  EXPECT_EQ(EnumName(static_cast<Fruit>(2)), "2");
  EXPECT_EQ(ParseEnum<Fruit>("Plum"), Fruit::Plum);
  EXPECT_FALSE(ParseEnum<Fruit>("plum"));
}

}  // namespace
