#pragma once

#include "engine/physics/bullet/body_proxy.h"
#include "engine/physics/bullet/mover_proxy.h"
#include "engine/physics/joint.h"

/// A joint on a dynamic body, which is in the world for as long as this lives.
class JointProxy {
 public:
  /// `other` is null unless the connected body is dynamic.
  JointProxy(btDiscreteDynamicsWorld& world, Joint& joint, std::shared_ptr<BodyProxy> own,
             std::shared_ptr<BodyProxy> other);
  JointProxy(const JointProxy&) = delete;
  JointProxy& operator=(const JointProxy&) = delete;
  ~JointProxy();

  bool Connects(const std::shared_ptr<BodyProxy>& a, const std::shared_ptr<BodyProxy>& b) const;
  /// Follows a connected kinematic body. Gives what stands in for it, if that moves in this step.
  MoverProxy* Aim(float seconds);

 private:
  Pose HolderPose() const;

  btDiscreteDynamicsWorld& world;
  Ref<Joint> joint;
  ObjectId connectedId;
  std::shared_ptr<BodyProxy> own;
  std::shared_ptr<BodyProxy> other;
  std::optional<MoverProxy> holder;
  std::optional<btGeneric6DofSpring2Constraint> constraint;
};
