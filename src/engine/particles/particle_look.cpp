/*
 * Turns live particles into draw calls, as one mesh each or as sprites gathered into a batch. Draw
 * chooses the path by whether a mesh is set. Both take size and colour from SizeOf and ColorOf,
 * which apply the curves over a particle's life. Sprite corners are built in world space and so
 * need `scale` separately, while meshes receive it through `toWorld`.
 */
#include "engine/particles/particle_look.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

void ParticleLook::Describe(Fields& fields) {
  fields.Value("sprite", sprite);
  fields.Value("gloss", gloss);
  fields.Value("mesh", mesh);
  fields.Value("material", material);
  fields.Value("facing", facing);
  fields.Value("stretch", stretch);
  fields.Value("tumble", tumble);
  fields.Value("sizeOverLife", sizeOverLife);
  fields.Value("colorOverLife", colorOverLife);
}

const std::shared_ptr<Material>& ParticleLook::GetMaterial() {
  if (!material) {
    // The choice is stored in `material`, so a mesh that is set or removed after the first call
    // does not change it.
    material = Material::Load(mesh ? "Prop" : "ParticleAlpha");
  }
  return material;
}

void ParticleLook::Draw(DrawList& list, std::span<const Particle> particles, const Mat4& toWorld,
                        float scale) {
  if (mesh) {
    DrawMeshes(list, particles, toWorld);
  } else {
    DrawSprites(list, particles, toWorld, scale);
  }
}

float ParticleLook::SizeOf(const Particle& particle) const {
  const float growth = sizeOverLife.Keys().empty() ? 1 : sizeOverLife.Evaluate(particle.Progress());
  // A curve that dips below 0 gives size 0 rather than a particle turned inside out.
  return particle.size * particle.unit * std::max(growth, 0.0f);
}

Color ParticleLook::ColorOf(const Particle& particle) const {
  return particle.color * colorOverLife.Evaluate(particle.Progress());
}

ParticleLook::Extents ParticleLook::ExtentsOf(const Particle& particle, const DrawList& list,
                                              const Mat4& toWorld, float scale) const {
  const View& view = list.GetView();
  const float half = SizeOf(particle) * scale / 2;
  if (facing == ParticleFacing::Stretched) {
    // Only the motion seen across the view stretches a sprite; one that flies straight at the
    // camera falls back to the view's up. `toWorld` has already scaled the velocity, so `scale`
    // applies to `half` alone. At size 0.2, speed 4, stretch 0.05 and scale 1, the sprite is 0.2
    // wide and 0.2 + 4 * 0.05 = 0.4 long.
    const Vec3 velocity = ProjectOnPlane(Vec3(toWorld * Vec4(particle.velocity, 0)), view.forward);
    const Vec3 along = Length(velocity) > 1e-4f ? Normalized(velocity) : view.up;
    return {Cross(along, view.forward) * half, along * (half + Length(velocity) * stretch / 2)};
  }
  const Vec3 right = facing == ParticleFacing::Up ? kRight : view.right;
  const Vec3 up = facing == ParticleFacing::Up ? kForward : view.up;
  const float cosine = std::cos(Radians(particle.angle));
  const float sine = std::sin(Radians(particle.angle));
  // The cosine narrows the width to nothing and on to its mirror image, which looks like a turn
  // about the upright axis. At tumble 2 that takes half a second. The quirk shifts the phase, so
  // that particles do not flip in step.
  const float flip = tumble == 0 ? 1 : std::cos(kPi * (particle.age * tumble + particle.quirk.x));
  return {(right * cosine + up * sine) * (half * flip), (up * cosine - right * sine) * half};
}

void ParticleLook::DrawSprites(DrawList& list, std::span<const Particle> particles, const Mat4& toWorld,
                               float scale) {
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  vertices.reserve(particles.size() * 4);
  indices.reserve(particles.size() * 6);
  for (const Particle& particle : particles) {
    const Vec3 centre = TransformPoint(toWorld, particle.position);
    const Extents extents = ExtentsOf(particle, list, toWorld, scale);
    const Color color = ColorOf(particle);
    // The indices must be added before this particle's vertices, because they count from the
    // current size: the third particle starts at 8 and gets 8, 9, 10, 8, 10, 11.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) {
      indices.push_back(static_cast<uint32_t>(vertices.size()) + corner);
    }
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      vertices.push_back({centre + extents.right * (2 * uv.x - 1) + extents.up * (2 * uv.y - 1), uv, color});
    }
  }
  list.AddBatch(vertices, indices, *GetMaterial(), sprite.get());
  if (gloss) {
    // The tint is overwritten in place, so this has to follow the sprite's batch. Keeping the
    // alpha lets the gloss fade along with its particle.
    for (BatchVertex& vertex : vertices) {
      vertex.color = kWhite.WithAlpha(vertex.color.a);
    }
    list.AddBatch(vertices, indices, *GetMaterial(), gloss.get());
  }
}

void ParticleLook::DrawMeshes(DrawList& list, std::span<const Particle> particles, const Mat4& toWorld) {
  for (const Particle& particle : particles) {
    const float size = SizeOf(particle);
    if (size > 0) {
      const Mat4 model =
          toWorld * Compose(particle.position, AngleAxis(particle.angle, particle.quirk), Vec3(size));
      for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
        list.AddMesh(*mesh, subMesh, *GetMaterial(), model, ColorOf(particle), Vec3(model[3]));
      }
    }
  }
}
