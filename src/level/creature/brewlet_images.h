#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/singletons/singleton_scene.h"

class Camera;
class PrizeBody;
class RenderTexture;
class Sprite;

/// The icon studio: a hidden corner of the scene where a saved Brewlet is built, photographed, and
/// written to a file named by its id. It is inactive between pictures.
class BrewletImages : public SingletonScene<BrewletImages> {
 public:
  void Describe(Fields& fields) override;
  void OnValueChanged() override {}

  /// All the steps of a picture, with `beforePicture` run just before it is taken. Null when the Brewlet
  /// has no model.
  static std::shared_ptr<Sprite> Photograph(int brewletId, const Action& beforePicture = {});
  /// From this run's cache or from its file; null when there is no sound file.
  static std::shared_ptr<Sprite> LoadSprite(int brewletId);
  static std::string IconPath(int brewletId);

  // The steps, on the activated studio and within one frame.
  void PrepBrewlet(int brewletId);
  void PrepTextures();
  static std::shared_ptr<Sprite> TakeBrewletPicture(int brewletId);

  /// An authoring aid: the picture of Brewlet 0.
  void TestTakePicture();

  Vec2Int imageSize = Vec2Int(256);
  /// Sees only the layer "BrewletImages".
  Ref<Camera> cam;
  /// The height at which the model stands.
  float zeroY = 0.2f;
  /// Empty between pictures.
  Ref<PrizeBody> brewlet;

 private:
  void OnCreate() override;
  std::shared_ptr<Sprite> TakePicture(int brewletId);

  bool isSetUp = false;
  std::shared_ptr<RenderTexture> rt;
  std::map<int, std::shared_ptr<Sprite>> loadedSprites;
};
