/*
 * Searches for the tolerance at which a group of parts fills its triangle budget, by meshing the
 * whole group again and again. MeshBudget splits the tree into such groups and recurses into each
 * part that has a budget of its own. Tolerances are shares of the whole model's size, so they mean
 * the same length in every group. The groups hold pointers into the tree, which must keep its
 * parts in place meanwhile.
 */
#include "bake/model/budget.h"

#include <algorithm>

namespace bake {
namespace {

// Tolerances, as shares of the model's size.
constexpr float kUsual = 0.002f;
constexpr float kFinest = 0.0003f;
constexpr float kCoarsest = 0.05f;

constexpr int kMostTries = 9;
constexpr float kFullEnough = 0.94f;

/// The parts that share the budget of `part`, and in `others` those below it that have their own.
void Gather(Part& part, std::vector<Part*>& sharing, std::vector<Part*>& others) {
  sharing.push_back(&part);
  for (Part& inner : part.parts) {
    if (inner.triangles > 0) {
      others.push_back(&inner);
    } else {
      Gather(inner, sharing, others);
    }
  }
}

size_t MeshAll(const std::vector<Part*>& parts, float share, float modelSize) {
  size_t triangles = 0;
  for (Part* part : parts) {
    part->meshes.clear();
    for (Solid& solid : part->solids) {
      part->meshes.push_back(solid.Build(share * modelSize, modelSize));
      if (part->meshes.back().faces.empty()) {
        part->recipe->Fail("one of its shapes is cut away entirely, or too thin to be found");
      }
      triangles += part->meshes.back().faces.size();
    }
  }
  return triangles;
}

size_t MeshWithin(const Part& owner, const std::vector<Part*>& parts, float modelSize) {
  const size_t budget = owner.triangles;
  float tooFine = 0;
  float fits = 0;
  float share = kUsual;
  for (int attempt = 0; attempt < kMostTries; ++attempt) {
    const size_t triangles = MeshAll(parts, share, modelSize);
    // Fitting is not enough: the meshes must also use 94% of the budget, unless the tolerance is
    // already the finest. The exact comparison works because std::clamp hands back kFinest itself.
    if (triangles <= budget && (triangles >= kFullEnough * budget || share == kFinest)) {
      return triangles;
    }
    (triangles <= budget ? fits : tooFine) = share;
    // The count goes a little slower than the inverse of the tolerance.
    const float guess = share * std::pow(triangles / (0.97f * budget), 1.3f);
    const bool isBracketed = tooFine > 0 && fits > 0;
    // For a budget of 1000, 2000 triangles at 0.002 lead to a guess of about 0.0051. If that fits,
    // the next try is the geometric mean of the two, about 0.0032.
    share = isBracketed ? std::sqrt(tooFine * fits) : std::clamp(guess, kFinest, kCoarsest);
  }
  // The last try may have been over budget, so all is meshed anew with the latest tolerance that
  // fitted, or the coarsest if none did.
  const size_t triangles = MeshAll(parts, fits > 0 ? fits : kCoarsest, modelSize);
  if (triangles > budget) {
    (*owner.recipe)["triangles"].Fail("these shapes need at least " + std::to_string(triangles));
  }
  return triangles;
}

size_t MeshBudget(Part& owner, float modelSize) {
  std::vector<Part*> sharing;
  std::vector<Part*> others;
  Gather(owner, sharing, others);
  size_t triangles =
      owner.triangles > 0 ? MeshWithin(owner, sharing, modelSize) : MeshAll(sharing, kUsual, modelSize);
  for (Part* other : others) {
    triangles += MeshBudget(*other, modelSize);
  }
  return triangles;
}

}  // namespace

size_t MeshModel(Part& model) {
  return MeshBudget(model, Largest(model.Bounds().Size()));
}

}  // namespace bake
