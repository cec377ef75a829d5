/*
 * Takes icon pictures of saved brewlets and keeps them as sprites in memory and as PNG files.
 * Photograph wakes the studio object, builds the model, gives the camera a fresh texture and lets
 * the caller adjust the scene; TakePicture then renders, stores and clears up. LoadSprite is the
 * reading side and shares the path and the cache with it. The studio holds one model and one
 * texture at a time, so pictures are taken one after another.
 */
#include "level/creature/brewlet_images.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/sprite.h"
#include "foundation/save/player_data.h"
#include "level/creature/prize_body.h"

namespace {

constexpr float kModelScale = 0.18f;

std::string IconFolder() {
  return Files::DataFolder() + "/brewlet_icons/";
}

/// Null for a damaged picture.
std::shared_ptr<Sprite> ToSprite(std::string png) {
  const std::shared_ptr<Texture> texture = Texture::FromPng(std::move(png), {.mipmaps = true});
  return texture ? Sprite::FromTexture(texture) : nullptr;
}

}  // namespace

void BrewletImages::Describe(Fields& fields) {
  fields.Value("imageSize", imageSize);
  fields.Value("cam", cam);
  fields.Value("zeroY", zeroY);
  fields.Message("TestTakePicture", &BrewletImages::TestTakePicture);
}

void BrewletImages::OnCreate() {
  SingletonScene::OnCreate();
  // The hook may run again when the studio is first activated for a picture.
  if (!std::exchange(isSetUp, true)) {
    Owner()->SetActive(false);
  }
}

std::string BrewletImages::IconPath(int brewletId) {
  // Writing and reading both get their path here, so brewlet 7 is "brewlet_icon_7.png" for both.
  // With a changed pattern, icons already on disk would no longer be found.
  return Format("{0}brewlet_icon_{1}.png", IconFolder(), brewletId);
}

std::shared_ptr<Sprite> BrewletImages::Photograph(int brewletId, const Action& beforePicture) {
  const Ref<BrewletImages> studio = Instance();
  studio->Owner()->SetActive(true);
  studio->PrepBrewlet(brewletId);
  studio->PrepTextures();
  if (studio->brewlet && studio->brewlet->anim) {
    studio->brewlet->anim->Play("Idle");
  }
  // The callback comes after the pose is started, so it can still change what the camera will see.
  // It also runs when no model could be built.
  CallIfSet(beforePicture);
  return TakeBrewletPicture(brewletId);
}

void BrewletImages::TestTakePicture() {
  // This replaces the stored icon of brewlet 0 if a model can be built for it.
  Photograph(0);
}

void BrewletImages::PrepBrewlet(int brewletId) {
  const auto saved = PlayerData::GetSavedBrewlet(brewletId);
  // With no save, or a failed build, `brewlet` is null. TakePicture then gives null but still puts
  // the studio back to sleep.
  brewlet = saved ? PrizeBody::Build(saved->contributions, saved->tier, Owner()) : nullptr;
  if (!brewlet) {
    return;
  }
  const Ref<SceneObject> model = brewlet->Owner();
  model->SetLayerWithChildren(Layers::IndexOf("BrewletImages"));
  model->SetLocalScale(Vec3(kModelScale));
  model->SetLocalPosition({0, zeroY, 0});
  model->SetLocalRotation(Quat());
}

void BrewletImages::PrepTextures() {
  rt = std::make_shared<RenderTexture>(imageSize.x, imageSize.y);
  cam->target = rt;
}

std::shared_ptr<Sprite> BrewletImages::TakeBrewletPicture(int brewletId) {
  return Instance()->TakePicture(brewletId);
}

std::shared_ptr<Sprite> BrewletImages::TakePicture(int brewletId) {
  std::shared_ptr<Sprite> icon;
  if (brewlet) {
    cam->Render();
    std::string png = rt->Read().ToPng();
    // Without its file the icon still serves for this run, and is taken again in the next.
    if (!Files::CreateFolder(IconFolder()) || !Files::Write(IconPath(brewletId), png)) {
      LogError("Could not write " + IconPath(brewletId));
    }
    // The bytes are moved away here, so the file has to be written first.
    icon = ToSprite(std::move(png));
    loadedSprites[brewletId] = icon;
    // Hidden at once, so that the model stays out of a following picture even if Destroy takes
    // effect later.
    brewlet->Owner()->SetActive(false);
    Destroy(brewlet->Owner());
  }
  brewlet = nullptr;
  rt = nullptr;
  cam->target = nullptr;
  Owner()->SetActive(false);
  return icon;
}

std::shared_ptr<Sprite> BrewletImages::LoadSprite(int brewletId) {
  std::shared_ptr<Sprite>& cached = Instance()->loadedSprites[brewletId];
  // A null entry counts as not loaded, so an icon that could not be read is tried again at the
  // next call.
  if (!cached) {
    cached = ToSprite(Files::Read(IconPath(brewletId)).value_or(""));
  }
  return cached;
}
