#include "level/ingredients/stations/table_shadow.h"

#include "engine/render/mesh_renderer.h"

namespace {

/// Just clear of the table's top.
constexpr float kShadowHeight = 0.04f;
/// The heights of the parent between which the shadow fades.
constexpr float kFullAt = 1;
constexpr float kGoneAt = 5;

}  // namespace

void TableShadow::OnAfterFrame() {
  const Vec3 above = Owner()->Parent()->Position();
  Owner()->SetPosition({above.x, kShadowHeight, above.z});
  Owner()->SetRotation(Quat());
  Get<MeshRenderer>()->tint.a = InverseLerp(kGoneAt, kFullAt, above.y);
}
