#pragma once

#include <memory>
#include <span>

#include "engine/core/curve.h"
#include "engine/particles/color_gradient.h"
#include "engine/particles/particle.h"

class DrawList;
class Fields;
class Material;
class Mesh;
class Texture;

/// Which way a particle's sprite lies.
enum class ParticleFacing {
  Camera,
  /// Towards the camera, with its top leading the way.
  Stretched,
  /// Flat on the ground.
  Up,
};

/// The part of an emitter's fields that decides how particles are drawn: as sprites, or as a small mesh.
struct ParticleLook {
  void Describe(Fields& fields);

  /// `material`, or else the usual one for sprites or meshes.
  const std::shared_ptr<Material>& GetMaterial();
  /// `toWorld` and `scale` lead from the space of the simulation to the world.
  void Draw(DrawList& list, std::span<const Particle> particles, const Mat4& toWorld, float scale);

  std::shared_ptr<Texture> sprite;
  /// Laid over the sprite and not tinted, so that a coloured bubble keeps a white highlight.
  std::shared_ptr<Texture> gloss;
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  ParticleFacing facing = ParticleFacing::Camera;
  /// A stretched sprite is longer by this many seconds of its flight.
  float stretch = 0.05f;
  /// How many times a second a sprite flips over, as paper does.
  float tumble = 0;
  // These multiply a particle's size and colour, over its life from 0 to 1.
  Curve sizeOverLife;
  ColorGradient colorOverLife;

 private:
  /// From a sprite's middle to its right edge and to its top edge.
  struct Extents {
    Vec3 right;
    Vec3 up;
  };

  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;
  Extents ExtentsOf(const Particle& particle, const DrawList& list, const Mat4& toWorld, float scale) const;
  void DrawSprites(DrawList& list, std::span<const Particle> particles, const Mat4& toWorld, float scale);
  void DrawMeshes(DrawList& list, std::span<const Particle> particles, const Mat4& toWorld);
};
