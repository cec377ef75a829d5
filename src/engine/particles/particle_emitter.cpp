#include "engine/particles/particle_emitter.h"

#include <glm/matrix.hpp>

#include "engine/core/clock.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/running_set.h"

namespace {

constexpr float kShortestDuration = 0.01f;
constexpr int kPrewarmSteps = 30;

RunningSet<ParticleEmitter> runningEmitters;
/// Not the game's stream: adding an effect must not change how a seeded game goes.
RandomStream effectRandom;

void Announce(const ParticleHit& hit) {
  const auto tell = [&](ParticleListener& listener) { listener.OnParticleHit(hit); };
  hit.emitter->Owner()->Notify<ParticleListener>(tell);
  if (hit.other && hit.other != hit.emitter->Owner()) {
    hit.other->Notify<ParticleListener>(tell);
  }
}

}  // namespace

void ParticleEmitter::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields.Value("playOnEnable", playOnEnable);
  fields.Value("loop", loop);
  fields.Value("duration", duration);
  fields.Value("delay", delay);
  fields.Value("prewarm", prewarm);
  fields.Value("emitting", emitting);
  fields.Value("rate", rate);
  fields.Value("rateOverDistance", rateOverDistance);
  fields.Value("bursts", bursts);
  fields.Value("maxParticles", maxParticles);
  fields.Value("destroyOnStop", destroyOnStop);
  fields.Value("realTime", realTime);
  fields.Value("space", space);
  birth.Describe(fields);
  flight.Describe(fields);
  look.Describe(fields);
}

void ParticleEmitter::Draw(DrawList& list) {
  if (!particles.empty()) {
    const bool isLocal = space == ParticleSpace::Local;
    look.Draw(list, particles, isLocal ? Owner()->LocalToWorld() : Mat4(1), isLocal ? WorldUnit() : 1);
  }
}

void ParticleEmitter::Play(Children children) {
  for (const Ref<ParticleEmitter>& emitter : Reach(children)) {
    if (!emitter->runTime) {
      emitter->runTime = -emitter->delay;
      emitter->lastPosition.reset();
      emitter->owed = 0;
      emitter->hasPlayed = true;
    }
  }
}

void ParticleEmitter::Stop(Children children) {
  for (const Ref<ParticleEmitter>& emitter : Reach(children)) {
    emitter->runTime.reset();
  }
}

void ParticleEmitter::Clear(Children children) {
  for (const Ref<ParticleEmitter>& emitter : Reach(children)) {
    emitter->particles.clear();
  }
}

void ParticleEmitter::Emit(int count) {
  if (!IsRunning()) {
    return;
  }
  hasPlayed = true;
  for (int i = 0; i < std::min(count, maxParticles); ++i) {
    Spawn(0, {});
  }
}

void ParticleEmitter::SetShapeMesh(std::shared_ptr<Mesh> mesh) {
  birth.shape = ParticleShape::MeshVertices;
  birth.shapeMesh = std::move(mesh);
}

const std::shared_ptr<Material>& ParticleEmitter::OwnMaterial() {
  if (!std::exchange(ownsMaterial, true)) {
    look.material = look.GetMaterial()->Copy();
  }
  return look.material;
}

void ParticleEmitter::UpdateAll() {
  runningEmitters.ForEach([](ParticleEmitter& emitter) { emitter.Update(); });
}

void ParticleEmitter::OnEnable() {
  runningEmitters.Add(this);
  if (playOnEnable) {
    Play(Children::Skip);
  }
}

void ParticleEmitter::OnDisable() {
  runningEmitters.Remove(this);
  runTime.reset();
  particles.clear();
  hasPlayed = false;
}

std::vector<Ref<ParticleEmitter>> ParticleEmitter::Reach(Children children) {
  if (children == Children::Skip) {
    return {this};
  }
  return Owner()->GetAllInChildren<ParticleEmitter>();
}

ParticleFlight::Frame ParticleEmitter::CurrentFrame() const {
  if (space == ParticleSpace::World) {
    return {.centre = Owner()->Position(), .axis = Owner()->Up()};
  }
  const Mat4& toWorld = Owner()->LocalToWorld();
  return {.toWorld = toWorld, .fromWorld = glm::determinant(toWorld) != 0 ? glm::inverse(toWorld) : Mat4(0)};
}

float ParticleEmitter::WorldUnit() const {
  // Screens are often scaled in x and y alone.
  const Vec3 scale = Owner()->WorldScale();
  return (std::abs(scale.x) + std::abs(scale.y)) / 2;
}

bool ParticleEmitter::IsSpent() const {
  return particles.empty() && (!runTime || !emitting);
}

void ParticleEmitter::Update() {
  std::vector<ParticleHit> hits;
  if (runTime && !lastPosition && prewarm) {
    for (int step = 0; step < kPrewarmSteps; ++step) {
      Simulate(birth.lifetime.high / kPrewarmSteps, hits);
    }
    hits.clear();
  }
  if (IsPlaying()) {
    Simulate(realTime ? Clock::UnscaledDeltaTime() : Clock::DeltaTime(), hits);
  }

  if (destroyOnStop && hasPlayed && IsSpent() &&
      std::ranges::all_of(Reach(Children::Include), [](const auto& emitter) { return emitter->IsSpent(); })) {
    Destroy(Owner());
  }
  // Last, because a listener may do anything to this emitter.
  for (ParticleHit& hit : hits) {
    hit.emitter = this;
    Announce(hit);
  }
}

void ParticleEmitter::Simulate(float seconds, std::vector<ParticleHit>& hits) {
  const ParticleFlight::Frame frame = CurrentFrame();
  size_t living = 0;
  for (Particle& particle : particles) {
    if (flight.Advance(particle, seconds, frame, hits)) {
      particles[living++] = particle;
    }
  }
  particles.resize(living);

  if (runTime) {
    const Vec3 position = Owner()->Position();
    AdvanceRun(seconds, position - lastPosition.value_or(position));
    lastPosition = position;
  }
}

void ParticleEmitter::AdvanceRun(float seconds, Vec3 travel) {
  const float length = std::max(duration, kShortestDuration);
  const float from = *runTime;
  const float until = loop ? from + seconds : std::min(from + seconds, length);
  if (until < length) {
    runTime = until;
  } else {
    runTime = loop ? std::optional(std::fmod(until, length)) : std::nullopt;
  }
  if (!emitting || until < 0) {
    return;
  }

  Emit(BurstCount(from, until) + (loop ? BurstCount(from - length, until - length) : 0));

  const float emittingSeconds = std::max(until - std::max(from, 0.0f), 0.0f);
  owed += std::max(rate * emittingSeconds + rateOverDistance * Length(travel), 0.0f);
  const int count = std::min(FloorToInt(owed), maxParticles);
  owed -= std::floor(owed);
  for (int i = 0; i < count; ++i) {
    const float earlier = static_cast<float>(count - 1 - i) / static_cast<float>(count);
    Spawn(earlier * emittingSeconds, -travel * earlier);
  }
}

int ParticleEmitter::BurstCount(float from, float until) const {
  int count = 0;
  for (const Vec2& burst : bursts) {
    count += burst.x >= from && burst.x < until ? RoundToInt(burst.y) : 0;
  }
  return count;
}

void ParticleEmitter::Spawn(float age, Vec3 shift) {
  std::optional<Particle> particle = ParticleCount() < maxParticles ? birth.Make(effectRandom) : std::nullopt;
  if (!particle) {
    return;
  }
  if (space == ParticleSpace::World) {
    particle->unit = WorldUnit();
    particle->position = Owner()->TransformPoint(particle->position) + shift;
    particle->velocity = Owner()->TransformDirection(particle->velocity) * particle->unit;
  }
  particle->age = age;
  particle->position += particle->velocity * age;
  particles.push_back(*particle);
}
