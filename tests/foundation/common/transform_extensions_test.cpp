/*
 * Checks the helpers that list the descendants of an object and reset its pose in world space.
 */
#include "foundation/common/transform_extensions.h"

#include "foundation/kit_test.h"

using TransformExtensionsTest = KitTest;

TEST_F(TransformExtensionsTest, WalksChildrenBeforeTheirDescendants) {
  const Ref<SceneObject> root = Spawn(R"({"children": {
    "A": {"children": {"A1": {"children": {"A1a": {}}}}}, "B": {"children": {"B1": {}}}}})");
  std::string order;
  for (const Ref<SceneObject>& child : TransformExtensions::GetAllChildren(root, true)) {
    order += child->Name() + " ";
  }
  // The direct children come first, then the whole branch below A, then the one below B, so this
  // is not a plain level by level walk.
  EXPECT_EQ(order, "A B A1 A1a B1 ");
}

TEST_F(TransformExtensionsTest, ResetWorldUndoesTheParentsPose) {
  const Ref<SceneObject> child =
      Spawn(R"({"position": [1, 2, 3], "scale": 2, "children": {"C": {"scale": 7}}})")->Child(0);
  TransformExtensions::ResetWorld(child);
  EXPECT_THAT(child->Position(), IsAt(0, 0, 0));
  // The parent's scale of 2 needs a local scale of 1 / 2 = 0.5 to give a world scale of 1; the
  // child's own 7 is dropped.
  EXPECT_THAT(child->LocalScale(), IsAt(0.5, 0.5, 0.5));
}
