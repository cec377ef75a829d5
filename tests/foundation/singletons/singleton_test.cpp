/*
 * Checks four kinds of singleton, which differ in where Instance() gets its object: created in
 * code, loaded from a template, loaded as an asset, or found in the scene. The small classes here
 * count their own initialisations, and the tests compare those counts after repeated access and
 * scene changes. Content has to be written before the first successful Instance() call, because a
 * missing source gives an empty reference and a log line.
 */
#include "foundation/kit_test.h"
#include "foundation/singletons/singleton_asset.h"
#include "foundation/singletons/singleton_create.h"
#include "foundation/singletons/singleton_load.h"
#include "foundation/singletons/singleton_scene.h"

// Content names these by their classes, so they cannot sit in an unnamed namespace.

class CreatedService : public SingletonCreate<CreatedService> {
 public:
  Ref<CreatedService> seenWhileCreated;

 private:
  // Asks for the instance while it is still being created. The base call comes first, and the
  // answer must be this very object, not a second one.
  void OnCreate() override {
    SingletonCreate::OnCreate();
    seenWhileCreated = Instance();
  }
};

class LoadedService : public SingletonLoad<LoadedService> {
 public:
  void Init() override { ++inits; }
  int inits = 0;
};

class SceneService : public SingletonScene<SceneService> {
 public:
  void OnValueChanged() override {}
  int creations = 0;

 private:
  // Counts calls, not objects: the same object can get here more than once.
  void OnCreate() override {
    SingletonScene::OnCreate();
    ++creations;
  }
};

class TableAsset : public SingletonAsset<TableAsset> {
 public:
  // Adds 1 if Instance() already returns this object and 100 if not, so a total of 1 proves both a
  // single call and that the asset was known before it.
  void Init() override { inits += Instance() == this ? 1 : 100; }
  int inits = 0;
};

class SingletonTest : public KitTest {
 protected:
  // These types are registered because JSON content names them as text.
  SingletonTest() {
    TypeRegistry::Add<LoadedService>();
    TypeRegistry::Add<SceneService>();
    TypeRegistry::Add<TableAsset>();
    WriteContent("scenes/Empty.json", R"({"children": {}})");
  }

  static void ChangeScene() {
    // This load replaces the current scene, so objects not kept across scenes go with it.
    Scenes::Load("Empty");
    RunFrames(3);
  }
};

TEST_F(SingletonTest, CreatedKindIsMadeOnceOutlivesScenesAndTurnsNewcomersAway) {
  const Ref<CreatedService> service = CreatedService::Instance();
  EXPECT_EQ(service->Name(), "CreatedService");
  EXPECT_EQ(service->seenWhileCreated, service);

  ChangeScene();
  const Ref<SceneObject> newcomer = SceneObject::Create("Newcomer");
  // Adding the component by hand makes a second instance; its whole object is destroyed, and the
  // first stays.
  newcomer->Add<CreatedService>();
  RunFrames();

  EXPECT_FALSE(newcomer);
  EXPECT_TRUE(service && CreatedService::Instance() == service);
  EXPECT_EQ(TimesLogged("More than 1 singleton exists: CreatedService"), 1);
}

TEST_F(SingletonTest, MissingContentIsReportedAtEachTry) {
  // Two rounds show that a failure is not remembered: each access searches again and logs again.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(LoadedService::Instance());
    EXPECT_FALSE(TableAsset::Instance());
    EXPECT_FALSE(SceneService::Instance());
  }
  EXPECT_EQ(TimesLogged("Could not find singleton prefab Singletons/LoadedService"), 2);
  EXPECT_EQ(TimesLogged("Could not find singleton asset TableAsset"), 2);
  EXPECT_EQ(TimesLogged("Could not find singleton of type: SceneService"), 2);
}

TEST_F(SingletonTest, AuthoredKindsAreInitialisedOnce) {
  WriteContent("templates/Singletons/LoadedService.json", R"({"components": {"LoadedService": {}}})");
  WriteContent("assets/TableAsset.json", R"({"type": "TableAsset"})");
  LoadedService::Instance();
  TableAsset::Instance();
  ChangeScene();

  EXPECT_EQ(LoadedService::Instance()->inits, 1);
  EXPECT_EQ(LoadedService::Instance()->Name(), "LoadedService");
  EXPECT_EQ(TableAsset::Instance()->inits, 1);
}

TEST_F(SingletonTest, SceneKindIsFoundWhileInactiveAndGoesWithItsScene) {
  // Both objects start inactive, so neither has announced itself and Instance() has to search for
  // one.
  const std::string hidden = R"({"active": false, "components": {"SceneService": {}}})";
  const Ref<SceneObject> first = Spawn(hidden);
  const Ref<SceneObject> second = Spawn(hidden);

  const Ref<SceneService> service = SceneService::Instance();
  EXPECT_EQ(service->Owner(), first);
  EXPECT_EQ(service->creations, 1);
  first->SetActive(true);
  RunFrames();
  // The first call came when Instance() found the inactive object, the second when it was
  // activated.
  EXPECT_EQ(service->creations, 2);
  EXPECT_FALSE(second);

  ChangeScene();
  EXPECT_FALSE(SceneService::Instance());
}
