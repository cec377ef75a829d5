/*
 * Checks when components are created, enabled, run and destroyed, and how scenes and parents
 * affect them. Probe writes each of its hooks into one shared list, and TakeCalls hands that list
 * over and empties it, so a test compares exactly what happened since its last look. RunFrames
 * moves time on: first-frame hooks, frame hooks, destruction and scene loads take place inside it.
 * Creating, enabling and disabling through SetActive happen at once, in the call itself.
 */
#include "engine/scene/life_cycle.h"

#include "engine/core/text.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all probes, so that the order between different objects shows too.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
  return std::exchange(calls, {});
}

/// Notes each of its hooks as "Object.hook".
class Probe : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Value("partner", partner);
    // Lets SendMessage find the method by the text "Hear".
    fields.Message("Hear", &Probe::Hear);
  }
  void Hear(const std::string& text) { Note("hear " + text); }

  Ref<Probe> partner;
  Action inFrame;
  Action inDisable;

 private:
  void Note(const std::string& hook) const { calls.push_back(Name() + "." + hook); }

  // Reads the partner's name, which works only if references are wired before any object is
  // created.
  void OnCreate() override { Note(partner ? "create with " + partner->Name() : "create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    // Runs before the note, so a fault in it leaves no "frame" in the list.
    CallIfSet(inFrame);
    Note("frame");
  }
  void OnDisable() override {
    Note("disable");
    CallOnce(inDisable);
  }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }
};

class LifeCycleTest : public SceneTest {
 protected:
  // Without this the scenes written as JSON could not name a Probe.
  LifeCycleTest() { TypeRegistry::Add<Probe>(); }

  /// One that has had its first frame.
  static Ref<Probe> RunningProbe(const std::string& name, Ref<SceneObject> parent = nullptr) {
    const Ref<Probe> probe = SceneObject::Create(name, parent)->Add<Probe>();
    // Other probes that already run get this frame as well; their notes are cleared with the rest.
    RunFrames();
    calls.clear();
    return probe;
  }
};

TEST_F(LifeCycleTest, HooksRunInsideTheCallOnceTheCopyIsWiredAndWaitOnInactiveObjects) {
  const Ref<SceneObject> a = Spawn(R"({"name": "A", "components": {"Probe": {"partner": "B"}}, "children": {
      "B": {"active": false, "components": {"Probe": {}}},
      "C": {"components": {"Probe": {"enabled": false}}}}})");
  // B is inactive, so even its creation waits. C is only disabled: it is created but not enabled.
  EXPECT_THAT(TakeCalls(), ElementsAre("A.create with B", "A.enable", "C.create"));
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("A.first", "A.frame"));

  const Ref<SceneObject> b = a->FindChild("B");
  // A and C. A disabled component is still found, one on an inactive object is not.
  EXPECT_EQ(Scenes::FindAll<Probe>().size(), 2);
  EXPECT_EQ(Scenes::FindAll<Probe>(Inactive::Include).size(), 3);
  EXPECT_TRUE(b->SendMessage("Hear", "you"));
  b->SetActive(true);
  a->SetActive(false);
  // A message reaches B before it was ever created. Switching A off then disables B beneath it.
  EXPECT_THAT(TakeCalls(), ElementsAre("B.hear you", "B.create", "B.enable", "A.disable", "B.disable"));
  // B keeps its own switch and is inactive only through its parent, so it returns with A below.
  EXPECT_TRUE(b->IsActive());
  EXPECT_FALSE(b->IsActiveInHierarchy());

  a->SetActive(true);
  RunFrames();
  // The first-frame hook comes once in a lifetime: B gets it now, while A has already had it.
  EXPECT_THAT(TakeCalls(), ElementsAre("A.enable", "B.enable", "B.first", "A.frame", "B.frame"));
}

TEST_F(LifeCycleTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesRefsForGood) {
  const Ref<Probe> parent = RunningProbe("Parent");
  const Ref<Probe> child = RunningProbe("Child", parent->Owner());
  const Ref<Probe> single = RunningProbe("Single");
  const Ref<SceneObject> singleOwner = single->Owner();

  Destroy(child->Owner());
  Destroy(parent->Owner());
  // Asking twice must not run the hooks twice.
  Destroy(parent->Owner());
  Destroy(single);
  Destroy(single);
  // All three have one more frame to live and can still be used until it ends.
  EXPECT_TRUE(parent && child && single);
  RunFrames();
  // The single component goes first although it was asked for last. Among whole objects, all are
  // disabled before one is destroyed, so a disable hook still finds the others.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("Parent.frame", "Child.frame", "Single.frame", "Single.disable", "Single.destroy",
                          "Child.disable", "Parent.disable", "Child.destroy", "Parent.destroy"));

  // New probes might take over the room of the destroyed ones, and old references must not come to
  // point at them.
  for (int i = 0; i < 8; ++i) {
    singleOwner->Add<Probe>();
  }
  EXPECT_FALSE(parent || child || single);
  EXPECT_THROW(parent->Name(), EngineFault);
}

TEST_F(LifeCycleTest, ADyingObjectsHooksMayDestroyAndRescueOthers) {
  const Ref<Probe> dying = RunningProbe("Dying");
  const Ref<Probe> victim = RunningProbe("Victim");
  const Ref<Probe> rescued = RunningProbe("Rescued", dying->Owner());
  // Runs while the dying object is being taken down, so one object is added to the destruction and
  // another leaves the tree in the middle of it.
  dying->inDisable = [=] {
    Destroy(victim->Owner());
    rescued->Owner()->SetParent(nullptr);
  };
  Destroy(dying->Owner());
  RunFrames();
  // The victim goes in the same frame, without waiting for the next.
  EXPECT_FALSE(victim);
  ASSERT_TRUE(rescued);
  EXPECT_TRUE(rescued->IsRunning());
}

TEST_F(LifeCycleTest, AFaultEndsOnlyItsOwnHook) {
  const Ref<Probe> faulty = RunningProbe("Faulty");
  RunningProbe("Sound");
  // The partner was never set, so reaching through the empty reference throws.
  faulty->inFrame = [=] { faulty->partner->Hear("nobody"); };
  // Has to exist before the frame runs, to receive the fault.
  const ExpectedFaults faults;
  RunFrames();
  EXPECT_THAT(faults.Texts(), ElementsAre(HasSubstr("Probe on Faulty")));
  // Faulty stops before its note, and Sound still gets its frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("Sound.frame"));
}

TEST_F(LifeCycleTest, ACallbackWrappedInWhileAliveGoesQuietWithItsComponent) {
  const Ref<Probe> probe = RunningProbe("A");
  int sum = 0;
  const std::function<void(int)> add = probe->WhileAlive([&sum](int amount) { sum += amount; });
  add(1);
  Destroy(probe);
  RunFrames();
  // The wrapped function may still be called and does nothing, so the sum stays 1 instead of 11.
  add(10);
  EXPECT_EQ(sum, 1);
}

TEST_F(LifeCycleTest, AHeldSceneStopsAtNineTenthsAndThenReplacesAllThatIsNotKept) {
  WriteContent("scenes.json", R"(["Zero", "One"])");
  // Z stands before its partner A, so A must already exist when Z is wired.
  WriteContent("scenes/One.json", R"({"children": {"Z": {"components": {"Probe": {"partner": "A"}}},
                                                   "A": {"components": {"Probe": {}}}}})");
  WriteContent("scenes/Extra.json", R"({"children": {"Extra": {}}})");
  const Ref<SceneObject> old = SceneObject::Create("Old");
  const Ref<SceneObject> kept = SceneObject::Create("Kept");
  kept->KeepAcrossScenes();

  // Scenes are numbered from 0 in the list, which makes this "One".
  const std::shared_ptr<SceneLoad> load = Scenes::Load(1);
  load->allowActivation = false;
  // Queued behind the held load, so it must not overtake it: activating One afterwards would
  // remove Extra again.
  Scenes::Load("Extra", SceneMode::Additive);
  RunFrames(3);
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_THAT(TakeCalls(), IsEmpty());
  EXPECT_FALSE(Scenes::Find<Probe>(Inactive::Include) || Scenes::FindObject("Extra"));

  load->allowActivation = true;
  RunFrames();
  // Each object is created and enabled in turn, then come all first-frame hooks and only then the
  // frame hooks, within one frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("Z.create with A", "Z.enable", "A.create", "A.enable", "Z.first",
                                       "A.first", "Z.frame", "A.frame"));
  EXPECT_TRUE(load->isDone && kept && Scenes::FindObject("Extra"));
  EXPECT_FALSE(old);
}

TEST_F(LifeCycleTest, QuitRunsEveryQuitHookBeforeAnyDisableHook) {
  RunningProbe("A");
  RunningProbe("B");
  LifeCycle::Quit();
  // Each stage passes over all objects before the next begins, so a quit hook can still rely on
  // the others running.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("A.quit", "B.quit", "A.disable", "B.disable", "A.destroy", "B.destroy"));
}

TEST_F(LifeCycleTest, ReparentingKeepsTheWorldOrTheLocalPose) {
  const Ref<SceneObject> parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                                            "children": {"First": {}}})");
  const Ref<SceneObject> staying = Spawn(R"({"position": [5, 0, 0]})");
  const Ref<SceneObject> moving = Spawn(R"({"position": [0, 0, 1]})");
  staying->SetParent(parent);
  moving->SetParent(parent, KeepPose::Local);
  moving->SetSiblingIndex(0);

  // The parent is at x = 1 and turned so that its z points along world x. The distance of 4,
  // divided by the scale of 2, gives a local z of 2.
  EXPECT_LT(Distance(staying->LocalPosition(), Vec3(0, 0, 2)), 1e-5);
  EXPECT_LT(Distance(staying->WorldScale(), Vec3(1)), 1e-5);
  EXPECT_LT(Distance(staying->Forward(), kForward), 1e-5);
  // Its local z of 1 is kept, so it ends up at 1 + 2 * 1 = 3 along x.
  EXPECT_LT(Distance(moving->Position(), Vec3(3, 0, 0)), 1e-5);
  EXPECT_THAT(parent->Children(), ElementsAre(moving, parent->FindChild("First"), staying));

  parent->SetLocalScale(Vec3(0));
  staying->SetPosition(Vec3(9));
  // With a scale of 0 every child falls onto the parent's position, and no local position could
  // reach 9. The result must still be a number.
  EXPECT_EQ(staying->Position(), Vec3(1, 0, 0));
  // A parent beneath its own child would close a circle, so it is refused, as is a position that
  // is not a number.
  EXPECT_THROW(parent->SetParent(moving), EngineFault);
  EXPECT_THROW(parent->SetPosition(Vec3(NAN)), EngineFault);
}

}  // namespace
