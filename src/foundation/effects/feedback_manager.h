#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "foundation/singletons/self_creating.h"

class CameraShaker;
class Material;

/// Short effects that answer an action: a flash, a scale punch, a camera shake, a hit-stop, slow motion.
/// Flashes and punches do nothing to an inactive object.
class FeedbackManager : public SelfCreating<FeedbackManager> {
 public:
  enum class FlashAnimation { Quick, Even, FastIn, FastOut, Blinking };
  enum class FlashMaterial { Additive, AlphaBlend, AdditiveRim, AlphaBlenRim };
  enum class ScaleAnimations {
    ScaleIn,
    ScaleInBounce,
    ScaleInBounceHard,
    ScaleInBounceSoft,
    ScaleInWobbly,
    Bounce,
    BounceHard,
    BounceSoft,
    BounceWobbly,
    ScaleOut,
  };

  struct CustomFlash {
    void Describe(Fields& fields);

    std::string name;
    Curve flashAnimation;
    std::shared_ptr<Material> flashMaterial;
    Color flashColor = kWhite;
    float duration = 0.5f;
    bool applyToChildren = false;
  };

  void Describe(Fields& fields) override;

  /// Never makes one.
  static Ref<FeedbackManager> Instace() { return instance; }

  // Unless told otherwise a flash is quick, additive and white.
  static void Flash(Ref<SceneObject> targetObject, bool applyToChildren = false);
  static void Flash(Ref<SceneObject> targetObject, float duration, bool applyToChildren = false);
  static void Flash(Ref<SceneObject> targetObject, FlashMaterial flashMat, float duration = 0.5f,
                    bool applyToChildren = false);
  static void Flash(Ref<SceneObject> targetObject, FlashAnimation flashAnim, float duration = 0.5f,
                    bool applyToChildren = false);
  static void Flash(Ref<SceneObject> targetObject, FlashAnimation flashAnim, FlashMaterial flashMat,
                    Color flashColor, float duration = 0.5f, bool applyToChildren = false);
  /// The last authored set-up of that name. A plain string, since a literal would otherwise pass for a bool.
  static void Flash(Ref<SceneObject> targetObject, const char* customFlashName);
  static void Flash(Ref<SceneObject> targetObject, const CustomFlash* customFlash);

  /// The curve's value is raised to the power `scaleMultiplier`.
  static void Scale(Ref<SceneObject> targetObject, float duration = 0.55f, float scaleMultiplier = 1);
  static void Scale(Ref<SceneObject> targetObject, ScaleAnimations scaleAnim, float duration = 0.5f,
                    float scaleMultiplier = 1);

  // The first shake puts the main camera under a new object, which is what shakes.
  static void CameraShake3D(bool useUnscaledTime = false);
  static void CameraShake3D(float duration, float amplitude, float frequency, bool useUnscaledTime = false);
  static void CameraShake2D(bool useUnscaledTime = false);
  static void CameraShake2D(float duration, float amplitude, float frequency, bool useUnscaledTime = false);

  // Times are real seconds. Either cancels whichever of the two is running, and ends at a time scale of 1.
  static void HitStop(float duration = 0.1f, float delay = 0.065f);
  static void SlowMotion(float easeInTime, float duration, float easeOutTime, float timeScale);

 private:
  std::shared_ptr<Material> GetFlashMaterial(FlashMaterial flashMat) const;
  const Curve& GetFlashAninmation(FlashAnimation flashAnim) const;
  const Curve& GetScaleAnimation(ScaleAnimations anim) const;
  /// Empty, after an error in the log, when there is no main camera.
  Ref<CameraShaker> GetShaker();

  void StopTimeEffects();
  Routine DoHitStop(float duration, float delay);
  Routine DoSlowMotion(float easeInTime, float duration, float easeOutTime, float timeScale);

  std::shared_ptr<Material> additiveFlashMaterial;
  std::shared_ptr<Material> alphaBlendedFlashMaterial;
  std::shared_ptr<Material> additiveRimFlashMaterial;
  std::shared_ptr<Material> alphaBlendedRimFlashMaterial;

  Curve quickCurve;
  Curve evenCurve;
  Curve fastInCurve;
  Curve fastOutCurve;
  Curve blinking;
  std::vector<CustomFlash> customFlashSetups;

  Curve scaleIn;
  Curve scaleInBounce;
  Curve scaleInBounceHard;
  Curve scaleInBounceSoft;
  Curve scaleInWobbly;
  Curve bounce;
  Curve bounceHard;
  Curve bounceSoft;
  Curve bounceWobbly;
  Curve scaleOut;

  Curve slowmotionEaseIn;
  Curve slowmotionEaseOut;

  Ref<SceneObject> cameraShakeParent;
  RoutineHandle hitStopRoutine;
  RoutineHandle slowmotionRoutine;
};
