#include "foundation/effects/flash_effect.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace {

constexpr float kLingerSeconds = 2;

/// A shadow or a glow. A flash would light up the whole square on which it is drawn.
bool IsSoftSpot(const MeshRenderer& renderer) {
  const std::shared_ptr<Material> material = renderer.SharedMaterial();
  return material && !material->state.depthWrite;
}

}  // namespace

void FlashEffect::StartFlashEffect(const Curve& flashAnimation, std::shared_ptr<Material> flashMaterial,
                                   Color flashColor, float duration, bool applyToChildren) {
  renderer = Get<MeshRenderer>();
  if (renderer) {
    StopAllRoutines();
    AddFlashMaterial(*flashMaterial);
    StartRoutine(DoFlash(flashAnimation, flashColor, duration));
  } else if (verboseLogs) {
    LogWarning("FlashScript: Missing meshrenderer on flash object");
  }
  if (!applyToChildren) {
    return;
  }
  for (const Ref<MeshRenderer>& other : Owner()->GetAllInChildren<MeshRenderer>()) {
    if (other->Owner() != Owner() && !IsSoftSpot(*other)) {
      other->Owner()->GetOrAdd<FlashEffect>()->StartFlashEffect(flashAnimation, flashMaterial, flashColor,
                                                                duration);
    }
  }
}

void FlashEffect::OnDisable() {
  // Its routine ends with the object, and the flash would be left on, half faded, when it is next shown.
  RemoveFlashMaterial();
  Destroy(Ref<Component>(this));
}

void FlashEffect::AddFlashMaterial(const Material& flashMaterial) {
  if (std::exchange(flashMatAdded, true)) {
    return;
  }
  tempFlashMat = flashMaterial.Copy();
  renderer->AppendMaterial(tempFlashMat);
  if (renderer->GetMesh() && renderer->GetMesh()->SubMeshCount() > 1) {
    LogError("You have multiple submeshes: Flash effect may look buggy.");
  }
}

void FlashEffect::RemoveFlashMaterial() {
  if (!flashMatAdded || !renderer) {
    return;
  }
  const size_t materialCount = renderer->SharedMaterials().size();
  if (materialCount == 0) {
    LogError("There are no materials to remove. Please check for bugs!");
    return;
  }
  if (materialCount == 1) {
    LogWarning(
        "You are trying to remove the last material on the meshrenderer! Check that this is intentional");
  }
  renderer->RemoveLastMaterial();
  flashMatAdded = false;
}

Routine FlashEffect::DoFlash(Curve flashAnimation, Color flashColor, float duration) {
  tempFlashMat->SetMainColor(flashColor);
  // A flash of no length shows nothing, rather than a fade at 0/0.
  for (float left = duration; duration > 0 && left >= 0;) {
    tempFlashMat->SetFloat("_Fade", flashAnimation.Evaluate(1 - left / duration));
    left -= Clock::DeltaTime();
    co_await Wait::NextFrame();
  }
  RemoveFlashMaterial();
  co_await Wait::Seconds(kLingerSeconds);
  Destroy(Ref<Component>(this));
}
