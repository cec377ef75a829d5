#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/particles/particle.h"
#include "engine/particles/value_range.h"

class Fields;
class Mesh;

/// Where particles appear. A disc and a ring lie across the direction of flight.
enum class ParticleShape { Point, Sphere, Disc, Ring, Box, MeshVertices };

/// The part of an emitter's fields that decides what a new particle is like.
struct ParticleBirth {
  void Describe(Fields& fields);

  /// A particle in the emitter's own space; nothing while the shape is a mesh with no vertices.
  std::optional<Particle> Make(RandomStream& random) const;

  ParticleShape shape = ParticleShape::Point;
  float radius = 1;
  Vec3 box = Vec3(1);
  std::shared_ptr<Mesh> shapeMesh;

  Vec3 direction = kUp;
  /// How many degrees a particle may stray from `direction`: 180 is any way at all.
  float spread = 0;
  ValueRange speed;
  /// Away from the middle of the shape.
  ValueRange outwardSpeed;

  ValueRange lifetime{1, 1};
  ValueRange size{1, 1};
  ValueRange angle;
  ValueRange spin;
  Color color = kWhite;
  /// Each particle multiplies `color` by one of these.
  std::vector<Color> colors;

 private:
  Vec3 DrawPosition(RandomStream& random, Quat aim) const;
};
