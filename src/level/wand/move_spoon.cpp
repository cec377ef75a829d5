/*
 * Runs a stir from StartStir to FinishStir. While the pointer is held, each physics step projects
 * it onto the liquid's plane, and its travel there both shifts the wand's target and raises the
 * progress. That one progress value drives the fill display, the shrinking of the objects and the
 * liquid's blend. At 1 the pot is emptied, the caller's action runs and the wand leaves. Other
 * code fills the static lists between stirs.
 */
#include "level/wand/move_spoon.h"

#include "engine/core/text.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/common/transform_extensions.h"
#include "foundation/input/ray_cast_util.h"
#include "foundation/save/player_data.h"
#include "level/content/mesh_assets.h"
#include "level/flow/level.h"
#include "level/flow/level_screens.h"
#include "level/ingredients/grouped_ingredients.h"
#include "level/ingredients/ingredient_base.h"
#include "level/liquid/liquid.h"
#include "level/liquid/set_ps_colors.h"
#include "level/wand/wand.h"
#include "level/wand/wand_animation.h"

namespace {

/// How far the pointer travels over the liquid in one stir.
constexpr float kStirDistance = 65;
// Gives one ripple for each half unit travelled.
constexpr float kRipplesPerUnit = 2;
/// The channel of the splat map that shows the mix.
constexpr int kMixChannel = 1;

/// Removes an object from the pot. Its ripples stay behind and fade.
void DoObjInCauldron(Ref<SceneObject> object) {
  // The ripples are moved to the level first, because destroying the object would take its
  // children with it. Each then stops emitting and removes itself once it has run out.
  for (const Ref<SceneObject>& ripple : TransformExtensions::GetChildrenWithTag(object, "Ripple")) {
    ripple->SetParent(Level::Current()->Owner(), KeepPose::Local);
    const Ref<ParticleEmitter> emitter = ripple->Get<ParticleEmitter>();
    emitter->SetDestroyOnStop(true);
    emitter->SetLooping(false);
    emitter->SetEmitting(false);
  }
  Destroy(object);
}

void RemoveAll(std::vector<Ref<SceneObject>>& objects) {
  // The list is emptied before its objects are destroyed, and null entries are skipped.
  for (const Ref<SceneObject>& object : std::exchange(objects, {})) {
    if (object) {
      DoObjInCauldron(object);
    }
  }
}

/// Wipes what the ingredients that are back on the shelf have painted on the liquid.
void ClearStains() {
  const int stainLayer = Layers::IndexOf("RT");
  for (const Ref<IngredientBase>& ingredient : Level::Current()->groupedIngredients->ingredients) {
    if (!ingredient) {
      continue;
    }
    for (const Ref<ParticleEmitter>& emitter :
         ingredient->Owner()->GetAllInChildren<ParticleEmitter>(Inactive::Include)) {
      // Emitters on other layers keep their particles. Children are skipped in both calls because
      // the loop visits them itself and tests each one's own layer.
      if (emitter->Owner()->Layer() == stainLayer) {
        emitter->Stop(Children::Skip);
        emitter->Clear(Children::Skip);
      }
    }
  }
}

}  // namespace

std::vector<Ref<SceneObject>> MoveSpoon::objectsInCauldron;
std::vector<Ref<SceneObject>> MoveSpoon::toDelete;
// Shared by all instances, yet matched by index to one instance's _objectsInCauldron, so only one
// stir may run at a time.
std::vector<Vec3> MoveSpoon::startScales;

void MoveSpoon::StartRipples(Ref<SceneObject> object) {
  for (const Ref<SceneObject>& child : object->Children()) {
    if (Contains(child->Name(), "Ripple")) {
      child->Get<ParticleEmitter>()->SetRateOverDistance(kRipplesPerUnit);
    }
  }
}

void MoveSpoon::Describe(Fields& fields) {
  fields.Value("maxRadius", maxRadius);
  fields.Value("clearPs", clearPs);
  fields.Value("liquidTransform", liquidTransform);
}

void MoveSpoon::OnCreate() {
  ingame = IngameDisplay();
  allPs = Owner()->GetAllInChildren<ParticleEmitter>();
  rb = Get<RigidBody>();
  cam = Camera::Main();
  wantedPos = Owner()->Position();
  Get<SetPSColors>()->SetPS(kMixChannel, "");
  // The emitters stay quiet until StartStir turns them on.
  ToggleAllPsEmission(false);
}

void MoveSpoon::OnFirstFrame() {
  wandPivot = Owner()->FindChild("WandPivot");
  // An existing pivot is reused, but its pose is reset either way, so the model sits exactly at
  // the wand's origin.
  if (!wandPivot) {
    wandPivot = SceneObject::Create("WandPivot", Owner());
  }
  wandPivot->SetLocalPosition(Vec3(0));
  wandPivot->SetLocalRotation(Quat());
  wand = Instantiate(MeshAssets::GetWand(PlayerData::SelectedWand())->Owner(), wandPivot);
  StartRipples(Owner());
}

void MoveSpoon::UpdateWand(Ref<Wand> chosen) {
  wand = chosen->Owner();
  wand->SetParent(wandPivot);
}

void MoveSpoon::StartStir(Action p) {
  Hints()->ShowTutorial(UI_Tutorial::TutorialID::mix);
  ingame->SetInstructionText("Mix!");
  ToggleAllPsEmission(true);
  startScales.clear();
  _objectsInCauldron.insert(_objectsInCauldron.end(), objectsInCauldron.begin(), objectsInCauldron.end());
  // Nulls must go before the scales are read, so that startScales[i] belongs to
  // _objectsInCauldron[i].
  std::erase(_objectsInCauldron, nullptr);
  for (const Ref<SceneObject>& object : _objectsInCauldron) {
    startScales.push_back(object->LocalScale());
  }
  // Where it stands, on the liquid's surface.
  rb->SetPosition(Owner()->Position());
  const Vec3 startPos = rb->Position();
  // The target starts at the wand's own x and z but at the liquid's height, so it does not slide
  // sideways before the first drag.
  wantedPos = {startPos.x, liquidTransform->Position().y, startPos.z};
  progress = 0;
  isPressing = false;
  isStirring = true;
  onComplete = std::move(p);
  SetEnabled(true);
  Owner()->SetActive(true);
  clearPs->Play();
}

void MoveSpoon::OnPhysicsStep() {
  // It is enabled on its way to the first stir, while the level is still moving it: its pull would
  // override that move and hold the wand back.
  if (!isStirring) {
    return;
  }
  if (Input::PointerHeld()) {
    Drag();
  } else {
    isPressing = false;
    SetMixingSound(false);
  }
  // Covers half of the remaining way in each step: towards a target 1 unit off it reaches 0.5,
  // 0.75, then 0.875.
  rb->MoveTo(Lerp(rb->Position(), wantedPos, 0.5f));
}

void MoveSpoon::Drag() {
  Vec3 hit;
  const Ray ray = RayCastUtil::PointerRay(cam);
  // When the ray misses the plane, the last point and the pressed state stay as they were.
  if (!RayCastUtil::YPlaneRaycast(ray, liquidTransform->Position().y, hit)) {
    return;
  }
  const Vec3 delta = ProjectOnPlane(hit - lastPress, kUp);
  lastPress = hit;
  // The first step of a press only records its point. Without this, the distance from the previous
  // press would count as stirring and make the wand leap.
  if (std::exchange(isPressing, true)) {
    Stir(delta);
  }
}

void MoveSpoon::Stir(Vec3 delta) {
  Hints()->HideTutorials();
  SetMixingSound(true);
  const Vec3 middle = Owner()->Parent()->Position();
  // Keeps the target within a circle round the parent. With a radius of 3, a target 2.5 from the
  // middle that is pushed 1 further out stops at 3.
  const Vec3 offset = ClampLength(ProjectOnPlane(wantedPos + delta - middle, kUp), maxRadius);
  wantedPos = {middle.x + offset.x, wantedPos.y, middle.z + offset.z};

  // Counts the pointer's travel, not the wand's: 6.5 units add 0.1, even while the wand is held at
  // the rim.
  progress += Length(delta) / kStirDistance;
  ingame->wantedFill = progress;
  SetObjectInCauldronScale(progress);
  Level::Current()->liquid->SetStirProgress(progress);
  if (progress >= 1) {
    FinishStir();
    // OnPhysicsStep no longer reaches its own sound handling once isStirring is false, so the
    // sound is stopped here.
    SetMixingSound(false);
  }
}

// The pot is emptied and isStirring cleared before the action runs, so the action sees a finished
// stir. IsComplete is asked only afterwards, so anything the action changes counts.
void MoveSpoon::FinishStir() {
  RemoveAll(objectsInCauldron);
  RemoveAll(toDelete);
  ClearPs();
  isStirring = false;
  SetEnabled(false);
  CallOnce(onComplete);
  ToggleAllPsEmission(false);
  ClearStains();
  const Ref<Level> level = Level::Current();
  level->wandAnimation->Move(rb, WandPosition::ExitPosition);
  if (!level->IsComplete()) {
    ingame->SetInstructionText("Add feature");
  }
}

void MoveSpoon::SetMixingSound(bool on) {
  // Called on every step of a drag, but only a change of state reaches the audio manager.
  if (std::exchange(state1, on) != on) {
    ZNTOOL::AudioManager::OpenAudio(AudioType::mix_mixing, on);
  }
}

void MoveSpoon::ToggleAllPsEmission(bool toggle) {
  for (const Ref<ParticleEmitter>& emitter : allPs) {
    emitter->SetEmitting(toggle);
  }
}

void MoveSpoon::ClearPs() {
  clearPs->Stop();
  clearPs->Clear();
}

void MoveSpoon::SetObjectInCauldronScale(float t) {
  for (std::size_t i = 0; i < _objectsInCauldron.size(); ++i) {
    if (_objectsInCauldron[i]) {
      // Measured from the starting scale, not the current one, so the shrinking is linear: 0.8
      // becomes 0.6 at a progress of 0.25. Objects that have gone are skipped without shifting the
      // indices.
      _objectsInCauldron[i]->SetLocalScale(Lerp(startScales[i], Vec3(0), t));
    }
  }
}
