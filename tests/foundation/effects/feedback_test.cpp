/*
 * Checks the short effects that give feedback: flashes, scale punches, camera shakes, time effects
 * and floating text. FeedbackManager starts most of them through static calls, and they put
 * temporary state on an object, such as an extra material or a changed scale. The tests let
 * effects overlap, cut them short or give them no length, and then check that the original state
 * is back.
 */
#include "engine/core/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "foundation/effects/feedback_manager.h"
#include "foundation/effects/flash_effect.h"
#include "foundation/effects/floating_text.h"
#include "foundation/effects/scale_effect.h"
#include "foundation/kit_test.h"
#include "support/picture_test.h"

class FeedbackTest : public KitTest {
 protected:
  // A flash shows as one extra material on a renderer, so 1 means at rest and 2 means flashing.
  static size_t MaterialCount(Ref<SceneObject> object) {
    return object->Get<MeshRenderer>()->SharedMaterials().size();
  }

  static Ref<FloatingText> Popup(Ref<SceneObject> parent) {
    return Instantiate(Content::Template<FloatingText>("Effects/FloatingText"), parent);
  }

  Ref<SceneObject> target =
      Spawn(R"({"scale": 2, "components": {"MeshRenderer": {"mesh": "Quad", "material": "Prop"}},
    "children": {"Part": {"components": {"MeshRenderer": {"mesh": "Quad", "material": "Prop"}}}}})");
};

TEST_F(FeedbackTest, OverlappingFlashesAddOneMaterialAndTakeItAway) {
  FeedbackManager::Flash(target, true);
  RunSeconds(0.3);
  // The part was in the first flash only. At 0.6 s that one is over while the target's second
  // flash, begun at 0.3 s, still runs, hence 2 materials here and 1 on the part.
  FeedbackManager::Flash(target);
  RunSeconds(0.3);
  EXPECT_EQ(MaterialCount(target), 2u);
  EXPECT_EQ(MaterialCount(target->Child(0)), 1u);
  RunSeconds(0.3);
  EXPECT_EQ(MaterialCount(target), 1u);
  // The effect component outlives its flash for a while before it removes itself.
  RunSeconds(2.1);
  EXPECT_FALSE(target->Get<FlashEffect>());

  FeedbackManager::Flash(target, "Unheard of");
  EXPECT_TRUE(WasLogged("Can't find custom flash"));
  FeedbackManager::Flash(target, "Golden");
  EXPECT_EQ(MaterialCount(target->Child(0)), 2u);
}

TEST_F(FeedbackTest, PunchesStartFromTheScaleBeforeTheFirst) {
  for (int punch = 0; punch < 3; ++punch) {
    FeedbackManager::Scale(target);
    RunSeconds(0.12);
    // Each new punch cuts into the last one but must start again from 2, peaking near 2 * 1.16 =
    // 2.32. Starting from the enlarged scale would give about 2.69 on the second.
    EXPECT_NEAR(target->LocalScale().x, 2 * 1.16, 0.03);
  }
  RunSeconds(0.6);
  EXPECT_THAT(target->LocalScale(), IsAt(2, 2, 2));
  RunSeconds(2.1);
  EXPECT_FALSE(target->Get<ScaleEffect>());
}

TEST_F(FeedbackTest, EffectsThatAreCutOffLeaveNoTrace) {
  FeedbackManager::Flash(target, true);
  FeedbackManager::Scale(target);
  const Ref<FloatingText> popup = Popup(target);
  RunSeconds(0.1);
  target->SetActive(false);
  // A flash on an inactive object must not leave a material behind either.
  FeedbackManager::Flash(target);
  RunFrames();
  target->SetActive(true);

  // One material on the target and one on its part make 2.
  EXPECT_EQ(MaterialCount(target) + MaterialCount(target->Child(0)), 2u);
  EXPECT_THAT(target->LocalScale(), IsAt(2, 2, 2));
  EXPECT_FALSE(popup);
}

TEST_F(FeedbackTest, EffectsOfNoDurationOrFrequencyAreOverAtOnce) {
  const Ref<SceneObject> view = Spawn(R"({"components": {"Camera": {"isMain": true}}})");
  FeedbackManager::Flash(target, 0.0f);
  FeedbackManager::Scale(target, 0);
  // Checked before a frame has run: a flash of no length must not leave its material on even for a
  // moment.
  EXPECT_EQ(MaterialCount(target), 1u);
  FeedbackManager::CameraShake3D(0, 1, 5);
  RunFrames();
  FeedbackManager::CameraShake2D(1, 1, 0);
  RunFrames();
  EXPECT_THAT(target->LocalScale(), IsAt(2, 2, 2));
  EXPECT_THAT(view->Position(), IsAt(0, 0, 0));
}

TEST_F(FeedbackTest, AShakenCameraComesBackToItsPoseUnderItsParent) {
  const Ref<SceneObject> rig = Spawn(R"({"position": [5, 0, 0], "rotation": [0, 90, 0], "children": {
    "View": {"position": [0, 3, 0], "components": {"Camera": {"isMain": true}}}}})");
  const Ref<SceneObject> view = rig->Child(0);
  FeedbackManager::CameraShake3D();
  RunFrames(4);
  // The shake slips a parent in between the rig and the camera, so that the camera's own place
  // under its rig can be restored.
  EXPECT_EQ(view, rig->FindChild("CameraShakeParent/View"));
  EXPECT_GT(Distance(view->Position(), Vec3(5, 3, 0)), 0.002f);
  RunSeconds(1);
  // The rig adds its x of 5 to the view's height of 3, and its turn of 90 degrees makes forward
  // point along x.
  EXPECT_THAT(view->Position(), IsAt(5, 3, 0));
  EXPECT_THAT(view->Forward(), IsAt(1, 0, 0));
}

TEST_F(FeedbackTest, TimeEffectsCancelEachOtherAndEndAtFullSpeed) {
  FeedbackManager::SlowMotion(0.5f, 1, 0.25f, 0.2f);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.2f);
  // The hit stop has to end the slow motion; if that kept running, it would write its own speed
  // over the values expected below.
  FeedbackManager::HitStop();
  RunSeconds(0.12);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.05f);
  for (int i = 0; i < 10; ++i) {
    RunSeconds(0.1);
    // Sampled ten times over a second, so that a late write by either effect is caught.
    EXPECT_EQ(Clock::TimeScale(), 1);
  }
}

TEST_F(FeedbackTest, FloatingTextRisesFadesAndGoes) {
  const Ref<FloatingText> popup = Popup(nullptr);
  popup->SetText("+5");
  RunSeconds(0.75);
  // At 0.75 s the text has risen 1.5 and lost half its opacity.
  EXPECT_NEAR(popup->Owner()->Position().y, 1.5, 0.1);
  EXPECT_NEAR(popup->Owner()->GetInChildren<Label>()->GetColor().a, 0.5, 0.05);
  RunSeconds(0.85);
  // The reference turns empty once the popup has destroyed itself, here within 1.6 s.
  EXPECT_FALSE(popup);
}

using FeedbackPictureTest = PictureTest;

TEST_F(FeedbackPictureTest, AFlashBrightensItsObjectUnderTheFloatingText) {
  // This fixture is PictureTest itself, so the types must be registered before content that names
  // them is spawned.
  RegisterGameTypes();
  Spawn(R"({"position": [0, 0, -30], "components": {"Camera": {"isMain": true}}})");
  const Ref<SceneObject> tile = Spawn(
      R"({"scale": 3, "components": {"MeshRenderer": {"mesh": "Quad", "material": "Unlit", "tint": "#206020"}}})");
  Instantiate(Content::Template<FloatingText>("Effects/FloatingText"))->SetText("<sprite=1>12 <sprite=0>5");
  RunSeconds(0.3);
  // The tile's tint has little red, 0x20 or 32 of 255, which leaves plenty of room for the rise of
  // 60 expected after the flash.
  const Pixel before = Renderer::Capture().At(270, 440);
  FeedbackManager::Flash(tile);
  RunFrames(6);
  const Bitmap picture = Renderer::Capture();
  Keep(picture, "feedback");
  EXPECT_GT(picture.At(270, 440).r, before.r + 60);
}
