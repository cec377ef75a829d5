/*
 * Writes JSON templates into test content, then spawns, expands or copies objects from them and
 * compares the result with what the files say. Lamp is the component that they describe, with
 * fields of several kinds so that overrides, references and messages can be followed through
 * loading. The last test puts faulty files side by side and expects one run of the content check
 * to name them.
 */
#include "engine/assets/content_check.h"
#include "engine/assets/object_json.h"
#include "engine/scene/message_call.h"
#include "support/scene_test.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Its fields cover a number, an enum, a list of records that refer to objects, a reference to
// another component and a message call, so one type can show how each is read, copied and
// reported.
class Lamp : public Component {
 public:
  enum class Mood { Dim, Bright };

  struct Wire {
    Ref<SceneObject> end;

    void Describe(Fields& fields) { fields.Value("end", end); }
  };

  void Describe(Fields& fields) override {
    fields.Value("watts", watts);
    fields.Value("mood", mood);
    fields.Value("wires", wires);
    fields.Value("spare", spare);
    fields.Value("onPull", onPull);
    fields.Message("SetMood", &Lamp::SetMood);
  }
  void Check(Problems& problems) override {
    // The report gives only the complaint. The check puts the file and "Lamp" in front of it, as
    // the "negative watts" case below shows.
    if (watts < 0) {
      problems.Report("negative watts");
    }
  }
  void SetMood(Mood value) { mood = value; }

  int watts = 40;
  Mood mood = Mood::Dim;
  std::vector<Wire> wires;
  Ref<Lamp> spare;
  MessageCall onPull;
};

class ContentTest : public SceneTest {
 protected:
  // Content that names "Lamp" can only be read once the type is registered.
  ContentTest() { TypeRegistry::Add<Lamp>(); }
};

TEST_F(ContentTest, OverridesAreLaidOverBasesAtAnyDepth) {
  WriteContent("templates/Bulb.json", R"({"components": {"Lamp": {"watts": 60, "mood": "Bright"}}})");
  WriteContent("templates/Stand.json", R"({"layer": "UI", "children": {
      "Foot": {}, "Arm": {"children": {"Head": {"children": {"Bulb": {"base": "Bulb"}}}}}}})");
  const Ref<SceneObject> stand = Spawn(R"({"base": "Stand", "children": {
      "Foot": null,  // comments are allowed
      "Head/Bulb": {"components": {"Lamp": {"watts": 100}}},
      "Head/Bulb#2": {"base": "Bulb", "components": {"Lamp": null}}}})");

  // Null has removed "Foot", which leaves the Arm alone.
  EXPECT_EQ(stand->ChildCount(), 1);
  const Ref<SceneObject> head = stand->FindChild("Arm/Head");
  // The override changes watts from 60 to 100 and leaves the mood as the Bulb template set it. Its
  // path "Head/Bulb" leaves out the Arm that lies above the Head.
  EXPECT_EQ(head->Child(0)->Get<Lamp>()->watts, 100);
  EXPECT_EQ(head->Child(0)->Get<Lamp>()->mood, Lamp::Mood::Bright);
  // "Bulb#2" adds a second child beside the first. The "#2" only tells the two keys apart and is
  // not part of the name, and the layer comes down from the root.
  EXPECT_EQ(head->Child(1)->Name(), "Bulb");
  EXPECT_EQ(head->Child(1)->Layer(), Layers::IndexOf("UI"));
  EXPECT_FALSE(head->Child(1)->Get<Lamp>());
  // Overrides belong to the spawned object, so the template must still hold 60.
  EXPECT_EQ(Content::Template<Lamp>("Bulb")->watts, 60);
}

TEST_F(ContentTest, ABaseGivesTheSameObjectEveryTimeItIsUsed) {
  // The values are ones that a careless copy would change: 9007199254740993 is 2^53 + 1, which a
  // double cannot hold, and 2.0 would turn into a whole number if its kind were lost.
  WriteContent("templates/Kinds.json",
               R"({"layer": "UI", "odd": {"real": 0.1, "whole": 7, "large": 9007199254740993,
      "tiny": 1e-30, "negative": -2.5, "text": "\u6c49 \"quoted\"", "list": [1, 2.0, true, null, {"empty": []}]}})");
  WriteContent("templates/First.json", R"({"base": "Kinds"})");
  WriteContent("templates/Second.json", R"({"base": "Kinds", "layer": "Default"})");

  const Json first = ExpandObjectFile("templates/First.json", {});
  const Json second = ExpandObjectFile("templates/Second.json", {});
  EXPECT_EQ(first["odd"], second["odd"]);
  EXPECT_TRUE(second["odd"]["list"].At(1).GetKind() == Json::Kind::Real);
  EXPECT_EQ(first["layer"].AsText(), "UI");
  EXPECT_EQ(second["layer"].AsText(), "Default");
}

TEST_F(ContentTest, ACopyRepointsReferencesInsideItAndKeepsTheOthers) {
  WriteContent("templates/Spare.json", R"({"components": {"Lamp": {"spare": "@Spare"}}})");
  WriteContent("templates/Wired.json", R"({"children": {"Plug": {}}, "components": {"Lamp": {
      "wires": [{"end": "Plug"}], "spare": "@Spare", "onPull": {"message": "SetMood", "argument": "Bright"}}}})");
  const Ref<SceneObject> pair =
      Spawn(R"({"children": {"Left": {"base": "Wired"}, "Right": {"base": "Wired"}}})");
  const Ref<Lamp> right = pair->FindChild("Right")->Get<Lamp>();
  // Changed after loading, so the copy can only get 7 from the live object and not from its
  // template.
  right->watts = 7;

  const Ref<Lamp> copy = Instantiate(right);
  // Sent from the copy, the message must change the copy's mood and leave the original Dim.
  copy->onPull.Send();
  EXPECT_EQ(right->wires[0].end, pair->FindChild("Right/Plug"));
  // "Plug" lies inside the copied object, so the reference has to move to the copy's own Plug. The
  // Spare template lies outside and stays shared.
  EXPECT_EQ(copy->wires[0].end, copy->Owner()->FindChild("Plug"));
  EXPECT_EQ(copy->spare, Content::Template<Lamp>("Spare"));
  EXPECT_EQ(copy->watts, 7);
  EXPECT_EQ(copy->mood, Lamp::Mood::Bright);
  EXPECT_EQ(right->mood, Lamp::Mood::Dim);
}

TEST_F(ContentTest, AFolderLoadsInNameOrderAndNamesCannotLeaveTheContent) {
  for (const char* name : {"b", "a10", "a2"}) {
    WriteContent(std::string("templates/Shelf/") + name + ".json", R"({"components": {"Lamp": {}}})");
  }
  // This one has no Lamp, so the list of Lamp templates must pass over it.
  WriteContent("templates/Shelf/a1.json", "{}");
  std::vector<std::string> names;
  for (const Ref<Lamp>& lamp : Content::Templates<Lamp>("Shelf")) {
    names.push_back(lamp->Name());
  }
  // Names are compared character by character, not as numbers: "a10" comes before "a2" because 1
  // sorts before 2.
  EXPECT_THAT(names, ElementsAre("a10", "a2", "b"));
  // Followed as a path, this would lead to a file that exists, so an empty result shows that the
  // name itself is refused.
  EXPECT_FALSE(Content::Template("Shelf/../Shelf/b"));
}

TEST_F(ContentTest, TheCheckNamesTheFileAndPlaceOfEachFault) {
  // A case's position gives its file name, and "Case10" names itself as its base. A case added or
  // removed above that entry shifts it, and the base would then point at another file.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"children": {"A": {"components": {"Lamp": {"wats": 1}}}}})", "/A Lamp.wats: unknown field"},
      {R"({"components": {"Lamp": {"wires": [{}, {"end": "Gone"}]}}})",
       "Lamp.wires[1].end: there is no \"Gone\""},
      {R"({"components": {"Lamp": {"spare": "@Gone"}}})", "Lamp.spare: there is no \"@Gone\""},
      {R"({"components": {"Lamp": {"spare": "A"}}, "children": {"A": {}}})", "\"A\" has no Lamp"},
      {R"({"components": {"Lamp": {"mood": "Loud"}}})", "expected one of Dim, Bright"},
      {R"({"components": {"Lamp": {"onPull": "Explode"}}})", "answers the message \"Explode\""},
      {R"({"components": {"Lamp": {"watts": -1}}})", "Lamp: negative watts"},
      {R"({"components": {"Lump": {}}})", "Lump: no such type"},
      {R"({"position": [1, 2]})", ".position: expected [x, y, z]"},
      {R"({"base": "Gone"})", "templates/Gone.json: no such file"},
      {R"({"base": "Case10"})", "is its own base"},
      {R"({"tag": "a", "tag": "b"})", "given twice"},
      {"{\n\"tag\": }", "line 2"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    WriteContent("templates/Case" + std::to_string(i) + ".json", cases[i].first);
  }
  const ExpectedFaults faults;
  // One run covers the whole content after every case has been written, so a file that cannot even
  // be parsed must not hide the faults of the others.
  const std::vector<std::string> lines = ContentCheck::Run();
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The ".json" after the number keeps Case1 from being satisfied by a line about Case10.
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr("Case" + std::to_string(i) + ".json: "),
                                      HasSubstr(cases[i].second))));
  }
}

}  // namespace
