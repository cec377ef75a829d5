#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/particles/particle_birth.h"
#include "engine/particles/particle_flight.h"
#include "engine/particles/particle_look.h"
#include "engine/render/drawable.h"

/// Whether a call also reaches the emitters on the active objects below.
enum class Children { Include, Skip };

/// Makes, moves and draws particles. They are born while it plays and its emission is on; these are two
/// switches. Its sizes and speeds follow its object's scale. When it stops running, its particles vanish.
/// docs/motion.md lists the fields.
class ParticleEmitter : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  /// Starts a run, unless one is under way. Live particles stay.
  void Play(Children children = Children::Include);
  /// Ends the run. Live particles finish their lives.
  void Stop(Children children = Children::Include);
  /// Removes the live particles.
  void Clear(Children children = Children::Include);
  /// Makes particles at once, whether or not it plays or its emission is on.
  void Emit(int count);

  /// A run is under way, or particles are left.
  bool IsPlaying() const { return runTime || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }
  const std::vector<Particle>& Particles() const { return particles; }

  bool IsEmitting() const { return emitting; }
  void SetEmitting(bool value) { emitting = value; }
  /// Particles a second.
  float Rate() const { return rate; }
  void SetRate(float value) { rate = value; }
  /// Particles for each world unit that the object travels.
  float RateOverDistance() const { return rateOverDistance; }
  void SetRateOverDistance(float value) { rateOverDistance = value; }
  void SetLooping(bool value) { loop = value; }
  /// Once it has played, its object is destroyed when nothing on or below it emits or has particles left.
  void SetDestroyOnStop(bool value) { destroyOnStop = value; }

  /// Of particles yet to be born.
  Color StartColor() const { return birth.color; }
  void SetStartColor(Color value) { birth.color = value; }
  /// Particles start at the mesh's vertices, in the object's space, as they are at each birth.
  void SetShapeMesh(std::shared_ptr<Mesh> mesh);
  /// Particles fly to this object, and hit it as their lives end.
  void SetTarget(Ref<SceneObject> target) { flight.target = target; }
  /// A material that no other emitter uses.
  const std::shared_ptr<Material>& OwnMaterial();

  /// For the frame loop.
  static void UpdateAll();

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<ParticleEmitter>> Reach(Children children);
  ParticleFlight::Frame CurrentFrame() const;
  float WorldUnit() const;
  bool IsSpent() const;

  void Update();
  void Simulate(float seconds, std::vector<ParticleHit>& hits);
  void AdvanceRun(float seconds, Vec3 travel);
  int BurstCount(float from, float until) const;
  /// `age` and `shift` place a birth that fell between two frames.
  void Spawn(float age, Vec3 shift);

  bool playOnEnable = true;
  bool loop = true;
  float duration = 1;
  float delay = 0;
  /// A run begins as if it had long been going.
  bool prewarm = false;
  bool emitting = true;
  float rate = 0;
  float rateOverDistance = 0;
  /// Each is a time within the duration, and a count.
  std::vector<Vec2> bursts;
  int maxParticles = 300;
  bool destroyOnStop = false;
  bool realTime = false;
  ParticleSpace space = ParticleSpace::World;
  ParticleBirth birth;
  ParticleFlight flight;
  ParticleLook look;

  std::vector<Particle> particles;
  /// Seconds into the duration, and negative during the delay; unset between runs.
  std::optional<float> runTime;
  /// Unset until a run's first update, so that placing a new effect leaves no trail.
  std::optional<Vec3> lastPosition;
  /// The fraction of a particle that the rates have earned so far.
  float owed = 0;
  bool hasPlayed = false;
  bool ownsMaterial = false;
};
