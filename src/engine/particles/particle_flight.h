#pragma once

#include <vector>

#include "engine/particles/particle.h"
#include "engine/particles/particle_listener.h"
#include "engine/scene/layers.h"

class Fields;

/// The part of an emitter's fields that moves particles, and decides what stops them.
struct ParticleFlight {
  /// Where the simulation takes place.
  struct Frame {
    Mat4 toWorld{1};
    Mat4 fromWorld{1};
    /// The emitter's position and upward axis.
    Vec3 centre;
    Vec3 axis = kUp;
  };

  void Describe(Fields& fields);

  /// Moves a particle on, and notes what it hits. False when it has died.
  bool Advance(Particle& particle, float seconds, const Frame& frame, std::vector<ParticleHit>& hits) const;

  /// Units a second, each second, downwards. Below 0 particles rise.
  float gravity = 0;
  /// The rate at which speed is lost.
  float drag = 0;
  /// The top speed of a drift from side to side.
  float sway = 0;
  /// Degrees a second about the emitter's upward axis.
  float orbit = 0;
  /// Particles are drawn to it ever faster, and hit it as their life ends.
  Ref<SceneObject> target;

  /// Particles die behind the plane that passes through this object and faces along its upward axis.
  Ref<SceneObject> killPlane;
  /// The layers of the colliders that particles hit. Triggers are passed through.
  LayerMask collideWith;
  /// The share of its speed that a particle keeps after a hit; at 0 it dies.
  float bounce = 0;

 private:
  void Move(Particle& particle, float seconds, const Frame& frame) const;
  bool Collide(Particle& particle, Vec3 from, const Frame& frame, std::vector<ParticleHit>& hits) const;
};
