/*
 * Runs the steps from recipe to file in order: meshing must precede writing, and `recipe` must
 * outlive the model, whose parts point into it.
 */
#include "bake/model/model_baker.h"

#include <fmt/format.h>

#include "bake/model/budget.h"
#include "bake/model/glb_writer.h"
#include "bake/recipe/recipe_loader.h"

namespace bake {

void BakeModel(Job& job) {
  RecipeLoader loader(job, ".shapes.json");
  const Value recipe = loader.Load();
  Part model = ReadModel(job.output.stem().string(), recipe);
  const size_t triangles = MeshModel(model);
  job.Write(WriteGlb(model));
  const Vec3 size = model.Bounds().Size();
  job.note = fmt::format("{} triangles, about {:.2f} x {:.2f} x {:.2f}", triangles, size.x, size.y, size.z);
}

}  // namespace bake
