#include "engine/particles/particle_birth.h"

#include "engine/assets/fields.h"
#include "engine/core/lists.h"
#include "engine/render/mesh.h"

namespace {

constexpr float kShortestLife = 0.001f;

/// Evenly over the cap of a sphere around +y.
Vec3 DrawWithinCone(RandomStream& random, float degrees) {
  const float height = random.Float(std::cos(Radians(Clamp(degrees, 0, 180))), 1);
  const float reach = std::sqrt(std::max(0.0f, 1 - height * height));
  const float turn = random.Float(0, 2 * kPi);
  return {reach * std::cos(turn), height, reach * std::sin(turn)};
}

}  // namespace

void ParticleBirth::Describe(Fields& fields) {
  fields.Value("shape", shape);
  fields.Value("radius", radius);
  fields.Value("box", box);
  fields.Value("shapeMesh", shapeMesh);
  fields.Value("direction", direction);
  fields.Value("spread", spread);
  fields.Value("speed", speed);
  fields.Value("outwardSpeed", outwardSpeed);
  fields.Value("lifetime", lifetime);
  fields.Value("size", size);
  fields.Value("angle", angle);
  fields.Value("spin", spin);
  fields.Value("color", color);
  fields.Value("colors", colors);
}

std::optional<Particle> ParticleBirth::Make(RandomStream& random) const {
  if (shape == ParticleShape::MeshVertices && (!shapeMesh || shapeMesh->Vertices().empty())) {
    return std::nullopt;
  }
  const Quat aim = FromToRotation(kUp, direction);
  Particle particle;
  particle.position = DrawPosition(random, aim);
  particle.velocity = aim * DrawWithinCone(random, spread);
  particle.velocity *= speed.Draw(random);
  particle.velocity += Normalized(particle.position) * outwardSpeed.Draw(random);
  particle.color = colors.empty() ? color : color * colors[random.Int(0, Count(colors))];
  particle.size = size.Draw(random);
  particle.angle = angle.Draw(random);
  particle.spin = spin.Draw(random);
  particle.lifetime = std::max(lifetime.Draw(random), kShortestLife);
  particle.quirk = random.OnUnitSphere();
  return particle;
}

Vec3 ParticleBirth::DrawPosition(RandomStream& random, Quat aim) const {
  switch (shape) {
    case ParticleShape::Point:
      break;
    case ParticleShape::Sphere:
      return random.InsideUnitSphere() * radius;
    case ParticleShape::Disc:
    case ParticleShape::Ring: {
      const Vec2 inside = random.InsideUnitCircle();
      const Vec2 point = (shape == ParticleShape::Ring ? Normalized(inside) : inside) * radius;
      return aim * Vec3(point.x, 0, point.y);
    }
    case ParticleShape::Box:
      return box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f);
    case ParticleShape::MeshVertices:
      return shapeMesh->Vertices()[random.Int(0, Count(shapeMesh->Vertices()))];
  }
  return {};
}
